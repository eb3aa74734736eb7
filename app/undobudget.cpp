#include "app/undobudget.h"

#include <algorithm>  // std::max, std::min

#include <QLineEdit>
#include <QMetaObject>

namespace {

// The span that differs between two texts: where it starts, and how long it
// is in each.
struct Change {
    qsizetype start, removed, inserted;
};

Change Between(const QString& before, const QString& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start
           && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return {start, before.size() - start - end, after.size() - start - end};
}

}  // namespace

UndoBudget::UndoBudget(QLineEdit& watched)
    : QObject(&watched), field(watched), previous(watched.text())
{
    connect(&field, &QLineEdit::textEdited, this, &UndoBudget::Edited);
    connect(&field, &QLineEdit::textChanged, this, &UndoBudget::Changed);
    // Qt tells of the selection an edit removed only after the edit.
    connect(&field, &QLineEdit::selectionChanged, this,
            [this] { selected = field.selectionLength(); });
}

void UndoBudget::Edited(const QString& text)
{
    edited = true;
    // After an undo, or a redo that leaves more to redo, the history is as
    // long as before.
    if (field.isRedoAvailable())
        return;
    // Qt records the whole selection it replaced, and what replaced it,
    // however much of the two agree.
    const Change change = Between(previous, text);
    const qsizetype size = std::max(change.removed + change.inserted,
                                    2 * selected + text.size() - previous.size());
    recorded += size;
    if (recorded > budget && recorded > size)
        // Once the field has finished the edit it is making.
        QMetaObject::invokeMethod(
            this, [this, before = previous, after = text] { Restart(before, after); },
            Qt::QueuedConnection);
}

void UndoBudget::Changed(const QString& text)
{
    // A text set from outside empties the history.
    if (!edited)
        recorded = 0;
    edited = false;
    previous = text;
}

// Setting the text empties the history; the edit made again is then all it
// holds, and its undo gives back the text before it.
void UndoBudget::Restart(const QString& before, const QString& after)
{
    if (field.text() != after)
        return;
    const Change change = Between(before, after);
    const int cursor = field.cursorPosition();
    const int selectionStart = field.selectionStart();
    const int selectionEnd = field.selectionEnd();
    field.setText(before);
    field.setCursorPosition(int(change.start));
    if (change.removed)
        field.setSelection(int(change.start), int(change.removed));
    field.insert(after.mid(change.start, change.inserted));
    if (selectionStart < 0)
        field.setCursorPosition(cursor);
    else if (cursor == selectionStart)
        field.setSelection(selectionEnd, selectionStart - selectionEnd);
    else
        field.setSelection(selectionStart, selectionEnd - selectionStart);
}

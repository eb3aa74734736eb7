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

UndoBudget::UndoBudget(QLineEdit& bounded) : field(bounded), previous(bounded.text())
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
    if (Beyond(recorded, previous.size(), text.size()) && recorded > size)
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

// The room for past edits is the budget and twice the longer text: a paste
// over the whole of it and its undo.
bool UndoBudget::Beyond(qsizetype history, qsizetype before, qsizetype after)
{
    return history > budget + 2 * std::max(before, after);
}

// An edit that will take the history beyond its budget empties it first: the
// text set again as it stands is not laid out again, while a restart after
// the edit lays out the text before it and the text after it (bench
// BM_LongPaste).
void UndoBudget::Coming(qsizetype removed, qsizetype inserted)
{
    const qsizetype length = field.text().size();
    if (recorded && removed + inserted
        && Beyond(recorded + removed + inserted, length, length - removed + inserted))
        KeepingSelection([this] {
            field.setText(field.text());
            recorded = 0;
        });
}

// Setting the text empties the history; the edit made again is then all it
// holds, and its undo gives back the text before it. For the edits that
// nothing tells of beforehand: the context menu's Cut and Delete, a drag
// moved out of the field, an input method's text.
void UndoBudget::Restart(const QString& before, const QString& after)
{
    if (field.text() != after)
        return;
    const Change change = Between(before, after);
    KeepingSelection([&] {
        field.setText(before);
        // Even when the text was the same and Qt told of no change.
        recorded = 0;
        field.setCursorPosition(int(change.start));
        if (change.removed)
            field.setSelection(int(change.start), int(change.removed));
        field.insert(after.mid(change.start, change.inserted));
    });
}

// Setting the text moves the caret to its end and drops the selection.
template <typename Action>
void UndoBudget::KeepingSelection(Action edit)
{
    const int cursor = field.cursorPosition();
    const int selectionStart = field.selectionStart();
    const int selectionEnd = field.selectionEnd();
    edit();
    if (selectionStart < 0)
        field.setCursorPosition(cursor);
    else if (cursor == selectionStart)
        field.setSelection(selectionEnd, selectionStart - selectionEnd);
    else
        field.setSelection(selectionStart, selectionEnd - selectionStart);
}

#include "app/expressionfield.h"

#include <cstdlib>  // std::free, std::malloc
#include <limits>

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>

namespace {

// What a character of the field's text takes at the most, with a margin over
// what was measured: its two bytes, the copy Qt lays out, the layout, the
// undo history's record of it, and the UTF-8 copy that a paint evaluates.
constexpr std::size_t roomPerCharacter = 100;

// Whether the address space has room for a text of length characters in the
// field: asked for at once and given back untouched, which costs address
// space for a moment and no memory. Without the room a huge paste would be
// taken and the program would abort at the next allocation that fails.
bool RoomFor(qsizetype length)
{
    if (length == 0)
        return true;
    // A compiler may drop an allocation that nothing reads, taking its
    // success for granted; a volatile pointer is read.
    void* volatile room = std::malloc(std::size_t(length) * roomPerCharacter);
    std::free(room);
    return room != nullptr;
}

}  // namespace

ExpressionField::ExpressionField(QWidget* parent) : QLineEdit(parent), budget(*this)
{
    setAccessibleName(QStringLiteral("Expression in x"));
    // Qt's default would cut a longer paste off without a word.
    setMaxLength(std::numeric_limits<int>::max());
    // Selected text can be dragged with the mouse, within the field or out
    // of it; Qt's field copies it, with Ctrl or without.
    setDragEnabled(true);
}

int ExpressionField::ContentHeight() const
{
    const QFontMetrics metrics = fontMetrics();
    return metrics.ascent() + metrics.descent() + 4;
}

int ExpressionField::StandardHeight() const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    return ContentHeight() + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
}

QStyleOptionFrame ExpressionField::PanelOption() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return option;
}

// A key that replaces the selection or erases it tells beforehand what it
// will remove and insert; Qt's field reads a paste's text for itself, so the
// paste keys are taken here. On X11 Ctrl+Shift+Insert pastes the selection,
// as Qt's field has it.
void ExpressionField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        const bool selection = event->key() == Qt::Key_Insert
                               && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    const bool typed = !event->text().isEmpty() && event->text()[0].isPrint();
    const bool erases = event->matches(QKeySequence::Cut) || event->key() == Qt::Key_Delete
                        || event->key() == Qt::Key_Backspace;
    if (hasSelectedText() && (typed || erases))
        budget.Coming(selectionLength(), typed ? 1 : 0);
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the selection where the platform has one, X11's
// primary selection.
void ExpressionField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    Paste(QClipboard::Selection);
}

// Qt's standard menu, whose Paste, named in Qt's own words for the user's
// language, pastes as the keys do.
void ExpressionField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Qt's field reads the text of a drop when it inserts it; it is read here
// once, and handed to the field as data of the event's own.
void ExpressionField::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    QMimeData once;
    if (!dropped.isNull()) {
        if (!RoomFor(text().size() + dropped.size())) {
            event->ignore();
            return;
        }
        budget.Coming(0, dropped.size());
        once.setText(dropped);
    }
    QDropEvent read(event->position(), event->possibleActions(), &once, event->buttons(),
                    event->modifiers());
    read.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&read);
    event->setDropAction(read.dropAction());
    event->setAccepted(read.isAccepted());
}

// What Qt's field does with the text of a paste, read once: a paste of
// nothing over no selection is no edit, and every other is an undo step of
// its own. One that leaves the field a text without room is none either.
void ExpressionField::Paste(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if ((pasted.isEmpty() && !hasSelectedText())
        || !RoomFor(text().size() - selectionLength() + pasted.size()))
        return;
    budget.Coming(selectionLength(), pasted.size());
    // Removing the selection ends the step under way by itself.
    if (!hasSelectedText())
        EndUndoStep();
    insert(pasted);
    EndUndoStep();
}

// Qt's field ends an undo step where the caret moves, and where it clears a
// text that is already empty.
void ExpressionField::EndUndoStep()
{
    const int at = cursorPosition();
    if (text().isEmpty()) {
        clear();
        return;
    }
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

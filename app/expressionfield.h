// The one-line field across the top of the window, in which the expression
// is typed.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QStyleOptionFrame>

#include "app/undobudget.h"

// Qt's field, with its context menu, drag and drop and no length limit, whose
// undo history is bounded (UndoBudget). Every text that comes from elsewhere,
// a paste by any road or a drop, is read once, as Qt's own field reads it: a
// clipboard that serves its text only once keeps the paste whole, and an
// owner or a drag source that answers late is waited on once.
class ExpressionField : public QLineEdit {
public:
    explicit ExpressionField(QWidget* parent);

    // The height inside the frame, the text's and 2 pixels above and below
    // it: where the plot begins.
    int ContentHeight() const;
    // The height with the frame, above and below.
    int StandardHeight() const;
    // The style option that the field paints its panel with.
    QStyleOptionFrame PanelOption() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Paste(QClipboard::Mode mode);
    void EndUndoStep();

    UndoBudget budget;
};

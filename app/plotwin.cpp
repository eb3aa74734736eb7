#include "app/plotwin.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "app/seenthrough.h"
#include "app/windowdescription.h"
#include "graph/paint.h"
#include "graph/plotframe.h"

Plotwin::Plotwin() : expression(this)
{
    description = new WindowDescription(
        this, [this] { return sampling.Description(Frame(QRegion()), expression.text()); });
    setWindowTitle(QStringLiteral("Graph of a function"));
    // 80 by 20 pixels is the smallest client area the window has ever had:
    // the default floor of the window class it was first designed for. Qt's
    // own floor would let it shrink to a single pixel.
    setMinimumSize(80, 20);
    // Qt has no default size for a new window; without one it would open at
    // the size of its field, too low to show any plot.
    resize(screen()->availableSize() * 2 / 3);
    // Paint covers every pixel; erasing first would only cost time.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&expression, &QLineEdit::textChanged, this, [this] {
        description->Changed();
        update();
    });
    expression.setFocus();
}

PlotFrame Plotwin::Frame(const QRegion& dirty) const
{
    return MakePlotFrame(size(), expression.ContentHeight(), dirty);
}

// The caret's blink and every move of the caret or the selection ask for
// part of the field, the whole of it in a long text: of the plot there, only
// what the field leaves to show is drawn, and only what can reach it is
// evaluated.
void Plotwin::paintEvent(QPaintEvent* event)
{
    QRegion dirty = event->region();
    const QRect field = expression.geometry();
    if (field.contains(dirty.boundingRect()))
        dirty &= SeenThrough(expression, dirty.boundingRect().translated(-field.topLeft()))
                     .translated(field.topLeft());
    if (dirty.isEmpty())
        return;
    QPainter painter(this);
    painter.setClipRegion(dirty);
    if (description->Listened())
        Paint(painter, Frame(dirty), expression.text(), sampling);
    else
        Paint(painter, Frame(dirty), expression.text());
}

// A window lower than the field cuts the field off instead of shrinking it.
void Plotwin::resizeEvent(QResizeEvent*)
{
    expression.setGeometry(0, 0, width(), expression.StandardHeight());
}

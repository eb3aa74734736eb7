#include "graph/plotframe.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The largest odd number below size; -1 for 0 and 1.
int OddBelow(int size)
{
    return 2 * (size / 2) - 1;
}

}  // namespace

PlotFrame MakePlotFrame(QSize canvas, int fieldHeight)
{
    const int w = OddBelow(canvas.width());
    const int h = OddBelow(canvas.height() - fieldHeight);
    return {w, h, double(h / 9), w * 0.5, h * 0.5,
            QRectF(0, -fieldHeight, canvas.width(), canvas.height())};
}

QPen StrokePen(QRgb colour)
{
    QPen pen(QColor(colour), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    return pen;
}

void DrawAxes(QPainter& painter, const PlotFrame& frame)
{
    const QPen pen = StrokePen(axisColour);
    QPainterPath horizontal;
    horizontal.moveTo(0, frame.cy);
    horizontal.lineTo(frame.w, frame.cy);
    painter.strokePath(horizontal, pen);
    QPainterPath vertical;
    vertical.moveTo(frame.cx, 0);
    vertical.lineTo(frame.cx, frame.h);
    painter.strokePath(vertical, pen);
}

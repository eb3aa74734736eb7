#include "graph/plotframe.h"

#include <QPainter>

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

QRectF HorizontalStroke(double left, double y, double length)
{
    return QRectF(left, y - 0.5, length, 1);
}

QRectF VerticalStroke(double x, double top, double length)
{
    return QRectF(x - 0.5, top, 1, length);
}

void DrawAxes(QPainter& painter, const PlotFrame& frame)
{
    const QColor colour(axisColour);
    painter.fillRect(HorizontalStroke(0, frame.cy, frame.w), colour);
    painter.fillRect(VerticalStroke(frame.cx, 0, frame.h), colour);
}

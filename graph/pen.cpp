/*
 * Builds the pen for axes and ticks, and the rectangles that cover its straight strokes.
 */
#include "graph/pen.h"

QPen FramePen()
{
    QPen pen(QColor(axisColour), frameStrokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    return pen;
}

QRectF HorizontalStroke(double left, double y, double length)
{
    // A line at y = 10 fills 9.5 to 10.5.
    return QRectF(left, y - frameStrokeWidth / 2, length, frameStrokeWidth);
}

QRectF VerticalStroke(double x, double top, double length)
{
    return QRectF(x - frameStrokeWidth / 2, top, frameStrokeWidth, length);
}

/*
 * Makes the pen and its rectangle equivalents; the width 1.0, the offsets 0.5 and the thickness 1
 * must change together.
 */
#include "graph/pen.h"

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

#include "graph/pen.h"

#include <cmath>  // std::abs, std::hypot, std::sqrt

#include <QTransform>

QPen StrokePen(QRgb colour)
{
    QPen pen(QColor(colour), strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    return pen;
}

double MiterReach(const QPen& pen)
{
    return std::hypot(pen.miterLimit() * pen.widthF(), pen.widthF() / 2);
}

bool DrawnAsPlainLine(const QPen& pen, const QTransform& device)
{
    const double scale = pen.isCosmetic() ? 1 : std::sqrt(std::abs(device.determinant()));
    return pen.widthF() * scale <= 1;
}

QRectF HorizontalStroke(double left, double y, double length)
{
    return QRectF(left, y - strokeWidth / 2, length, strokeWidth);
}

QRectF VerticalStroke(double x, double top, double length)
{
    return QRectF(x - strokeWidth / 2, top, strokeWidth, length);
}

/*
 * Derives Qt's pen, the join reach and the thin-line test from the same fields.
 */
#include "graph/miterpen.h"

#include <cmath>  // std::abs, std::hypot, std::sqrt

#include <QTransform>

QPen MiterPen::ToQPen() const
{
    QPen pen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(miterLimit);
    return pen;
}

double MiterPen::MiterReach() const
{
    return std::hypot(miterLimit * width, width / 2);
}

bool MiterPen::DrawnAsPlainLine(const QTransform& device) const
{
    // The determinant scales areas, its root lengths: width 1 at ratio 2 gives 2, so false.
    return width * std::sqrt(std::abs(device.determinant())) <= 1;
}

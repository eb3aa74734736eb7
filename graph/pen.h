// The picture's colours and the one pen that strokes it.
#pragma once

#include <QPen>
#include <QRectF>
#include <QRgb>

inline constexpr QRgb axisColour = qRgb(0, 0, 128);
inline constexpr QRgb curveColour = qRgb(0, 0, 0);

// Every stroke of the picture: 1 pixel wide, flat caps, miter joins.
QPen StrokePen(QRgb colour);

// What a straight stroke of StrokePen covers: the rectangle reaching half a
// pixel to either side of its line. Filling it gives the pixels of Qt's
// thin-line stroke for less (bench BM_StrokesAsFills).
QRectF HorizontalStroke(double left, double y, double length);
QRectF VerticalStroke(double x, double top, double length);

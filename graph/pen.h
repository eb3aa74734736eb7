// The picture's colours and the one pen that strokes it.
#pragma once

#include <QPen>
#include <QRectF>
#include <QRgb>

class QTransform;

inline constexpr QRgb axisColour = qRgb(0, 0, 128);
inline constexpr QRgb curveColour = qRgb(0, 0, 0);

// The width of every stroke of the picture, in pixels of the layout.
inline constexpr double strokeWidth = 1;

// Every stroke of the picture: strokeWidth wide, flat caps, miter joins.
QPen StrokePen(QRgb colour);

// How far from its vertex the stroke of pen can reach at a join: the tip of
// the longest miter that the pen's limit lets through, beside the corner of
// its band.
double MiterReach(const QPen& pen);

// Whether Qt draws pen on a device of this transform with its thin-line
// drawer, as it does a pen no wider than a device pixel, rather than with its
// general stroker.
bool DrawnAsPlainLine(const QPen& pen, const QTransform& device);

// What a straight stroke of StrokePen covers: the rectangle reaching half its
// width to either side of its line. Filling it gives the pixels of Qt's
// thin-line stroke for less (bench BM_StrokesAsFills).
QRectF HorizontalStroke(double left, double y, double length);
QRectF VerticalStroke(double x, double top, double length);

// The picture's colours and the stroke of its axes and ticks.
#pragma once

#include <QPen>
#include <QRectF>
#include <QRgb>

inline constexpr QRgb axisColour = qRgb(0, 0, 128);
inline constexpr QRgb curveColour = qRgb(0, 0, 0);

// The width of the axes and the ticks, in pixels of the layout. The curve
// has a pen of its own, in curvepen.h.
inline constexpr double frameStrokeWidth = 1;

// The axes' and ticks' stroke: frameStrokeWidth wide, flat caps, in the axis
// colour.
QPen FramePen();

// What a straight stroke of FramePen covers: the rectangle reaching half its
// width to either side of its line. Filling it gives the pixels of Qt's
// thin-line stroke for less (bench BM_StrokesAsFills).
QRectF HorizontalStroke(double left, double y, double length);
QRectF VerticalStroke(double x, double top, double length);

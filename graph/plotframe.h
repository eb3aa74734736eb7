// The layout of one paint: plot size, scale, centre, and the pens it uses.
#pragma once

#include <QPen>
#include <QRectF>
#include <QRegion>
#include <QRgb>
#include <QSize>

inline constexpr QRgb axisColour = qRgb(0, 0, 128);
inline constexpr QRgb curveColour = qRgb(0, 0, 0);

// In plot coordinates: origin at the plot area's top-left corner, y downward.
struct PlotFrame {
    int w;          // odd plot width
    int h;          // odd plot height
    double s;       // pixels per unit, a whole number
    double cx;      // centre of the plot area
    double cy;
    QRectF canvas;  // the whole canvas, the band under the field included
    QRegion dirty;  // the part of the canvas that this paint must get right

    // Whether anything drawn inside box, or up to overhang pixels beyond
    // it, can land in dirty.
    bool Shows(const QRectF& box, double overhang) const;

    // The x at which the curve samples the expression in column i.
    double Abscissa(int i) const { return (i - w * 0.5) / s; }
};

// dirty is in canvas coordinates, as a paint event gives it.
PlotFrame MakePlotFrame(QSize canvas, int fieldHeight, const QRegion& dirty);

// Every stroke of the picture: 1 pixel wide, flat caps, miter joins.
QPen StrokePen(QRgb colour);

// What a straight stroke of StrokePen covers: the rectangle reaching half a
// pixel to either side of its line. The axes and ticks are filled so, with
// the same pixels as Qt's thin-line stroker gives, and that buys, measured
// side by side in one run (bench BM_StrokesAsFills, Release, same pixels
// checked first): the axes and the ticks on the canvas take 0.018 ms against
// 0.037 ms stroked at 1920x1080, 0.042 against 0.093 ms at 3840x2160, 0.012
// against 0.022 ms at 1000x520.
QRectF HorizontalStroke(double left, double y, double length);
QRectF VerticalStroke(double x, double top, double length);

void DrawAxes(QPainter& painter, const PlotFrame& frame);

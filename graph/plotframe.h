// The layout of one paint: plot size, scale, centre, and what it must redraw.
#pragma once

#include <QRectF>
#include <QRegion>
#include <QSize>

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

// The frame of a paint of the whole canvas.
PlotFrame MakePlotFrame(QSize canvas, int fieldHeight);

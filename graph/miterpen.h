// A solid pen with flat ends and mitred joins: the kind the curve is drawn
// with, and the only kind that StrokeOutline draws.
#pragma once

#include <QPen>
#include <QRgb>

class QTransform;

struct MiterPen {
    QRgb colour;
    double width;       // in pixels of the layout, more than 0
    double miterLimit;  // in widths, as QPen counts it

    // The same pen for Qt's painter.
    QPen ToQPen() const;

    // How far from its vertex the stroke can reach at a join: the tip of the
    // longest miter that the limit lets through, beside the corner of its
    // band.
    double MiterReach() const;

    // Whether Qt draws the pen on a device of this transform with its
    // thin-line drawer, as it does a pen no wider than a device pixel, rather
    // than with its general stroker.
    bool DrawnAsPlainLine(const QTransform& device) const;
};

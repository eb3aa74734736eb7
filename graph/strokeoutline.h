// A polyline one pixel wide drawn as filled polygons, for painters on which a
// pixel of the layout spans more than one pixel of the device.
#pragma once

#include <QPointF>
#include <QRgb>

class QPainter;

// Draws what StrokePen would stroke along the polyline through points: each
// segment's band, one pixel wide with flat ends, and the mitred wedge of
// each bend. Every pixel depends only on the vertices near it.
void FillStrokeOutline(QPainter& painter, const QPointF* points, int count, QRgb colour);

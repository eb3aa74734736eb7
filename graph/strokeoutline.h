// A polyline drawn as filled outlines, for painters on which a pixel of the
// layout spans more than one pixel of the device.
#pragma once

#include <QPointF>

class QPainter;
class QPen;

// Draws what pen would stroke along the polyline through points, with the
// pen's width, flat ends and mitred joins, and the ink of Qt's own stroke.
// Every pixel depends only on the vertices near it.
void FillStrokeOutline(QPainter& painter, const QPointF* points, int count, const QPen& pen);

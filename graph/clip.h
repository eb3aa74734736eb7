// Cutting a segment to a box in double precision.
#pragma once

#include <QPointF>
#include <QRectF>

// Shortens a-b to its part inside box; false when no part of it is inside.
// An end moved onto an edge of the box lies exactly on that edge, however far
// away it was.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box);

#include "graph/clip.h"

namespace {

enum class Axis { x, y };

// The side of an edge that is kept: coordinates at least the edge's, or at most.
enum class Keep { atLeast, atMost };

Axis Other(Axis axis)
{
    return axis == Axis::x ? Axis::y : Axis::x;
}

double& Coordinate(QPointF& p, Axis axis)
{
    return axis == Axis::y ? p.ry() : p.rx();
}

// Moves `from` along from-to onto the line where the coordinate on `axis` is
// `edge`. That coordinate is set, not computed: from an end at 1e202 the
// interpolation would leave it wrong by more than the canvas is high.
void MoveOntoEdge(QPointF& from, QPointF to, Axis axis, double edge)
{
    double& along = Coordinate(from, axis);
    double& across = Coordinate(from, Other(axis));
    const double t = (edge - along) / (Coordinate(to, axis) - along);
    across += t * (Coordinate(to, Other(axis)) - across);
    along = edge;
}

// Keeps the part of a-b on the inner side of one edge of the box.
bool KeepInside(QPointF& a, QPointF& b, Axis axis, double edge, Keep keep)
{
    const auto inside = [&](QPointF p) {
        const double c = Coordinate(p, axis);
        return keep == Keep::atMost ? c <= edge : c >= edge;
    };
    const bool aInside = inside(a);
    const bool bInside = inside(b);
    if (!aInside && !bInside)
        return false;
    if (!aInside)
        MoveOntoEdge(a, b, axis, edge);
    else if (!bInside)
        MoveOntoEdge(b, a, axis, edge);
    return true;
}

}  // namespace

bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box)
{
    return KeepInside(a, b, Axis::x, box.left(), Keep::atLeast)
        && KeepInside(a, b, Axis::x, box.right(), Keep::atMost)
        && KeepInside(a, b, Axis::y, box.top(), Keep::atLeast)
        && KeepInside(a, b, Axis::y, box.bottom(), Keep::atMost);
}

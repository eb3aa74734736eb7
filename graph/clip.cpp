#include "graph/clip.h"

namespace {

double& Coordinate(QPointF& p, bool vertical)
{
    return vertical ? p.ry() : p.rx();
}

// Moves `from` along from-to onto the line where the chosen coordinate is
// `edge`. That coordinate is set, not computed: from an end at 1e202 the
// interpolation would leave it wrong by more than the canvas is high.
void MoveOntoEdge(QPointF& from, QPointF to, bool vertical, double edge)
{
    double& along = Coordinate(from, vertical);
    double& across = Coordinate(from, !vertical);
    const double t = (edge - along) / (Coordinate(to, vertical) - along);
    across += t * (Coordinate(to, !vertical) - across);
    along = edge;
}

// Keeps the part of a-b on the inner side of one edge of the box.
bool KeepInside(QPointF& a, QPointF& b, bool vertical, double edge, bool keepBelow)
{
    const auto inside = [&](QPointF p) {
        const double c = Coordinate(p, vertical);
        return keepBelow ? c <= edge : c >= edge;
    };
    const bool aInside = inside(a);
    const bool bInside = inside(b);
    if (!aInside && !bInside)
        return false;
    if (!aInside)
        MoveOntoEdge(a, b, vertical, edge);
    else if (!bInside)
        MoveOntoEdge(b, a, vertical, edge);
    return true;
}

}  // namespace

bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box)
{
    return KeepInside(a, b, false, box.left(), false)
        && KeepInside(a, b, false, box.right(), true)
        && KeepInside(a, b, true, box.top(), false)
        && KeepInside(a, b, true, box.bottom(), true);
}

// Qt's stroke of a whole polyline is one outline, filled with the winding
// rule, so that where two segments' bands overlap or abut the rasteriser sums
// their coverage. Each segment drawn apart would leave a light seam at every
// vertex. One outline for the whole curve costs far more: the rasteriser
// walks every edge again for each band of rows the outline spans. So the
// polyline is cut into pieces of a few columns, each filled as one outline
// of the same shape as Qt's, and the long segments, which would make a piece
// tall, are drawn on their own. What it costs is in curve.cpp.
//
// A piece's outline runs along its left side, then back along its right. At
// each bend the outer side goes round the miter's tip, and the inner side
// cuts the corner (JoinInPiece). All of it winds the same way round, so that
// the winding fill covers every point that a band or a wedge covers.
#include "graph/strokeoutline.h"

#include <algorithm>  // std::min
#include <cmath>  // std::abs, std::floor, std::hypot, std::sqrt
#include <limits>

#include <QPainter>

namespace {

// The pieces are fixed groups of this many columns, whichever columns a
// paint evaluates, so that a partial paint fills each pixel from the same
// outline as a whole paint does.
constexpr double groupColumns = 32;

// A wedge between two long segments smaller than this, in device pixels
// squared, is left out: it would move no pixel by more than that share of
// its levels, and the steep stretches of «tan(x*x)» and «sin(10*x)», which
// have one at almost every vertex, are drawn for less (bench BM_Ratio,
// tan_x_squared and sin_10x).
constexpr double smallestDeviceWedge = 1.0 / 16;

double Cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double Dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Whether the turn whose cosine this is runs straight back: 180 degrees, or
// past it by a rounding. Along the curve x never falls, so only two upright
// segments reverse: what the cut to the canvas leaves of the two sides of a
// spike whose neighbours lie beyond the same edge so far out (some 1e16
// pixels) that both cut ends round onto the spike's own column.
bool Reverses(double cosine)
{
    return 1 + cosine <= 0;
}

}  // namespace

struct StrokeOutline::Segment {
    QPointF from;
    QPointF to;
    QPointF along;  // unit vector from `from` to `to`
    QPointF side;   // half the pen's width across, to the left of `along` on screen
    double length;
    int group;  // the fixed group of columns that `from` lies in
    bool alone;
    bool joined;  // whether `from` is a vertex between two segments
};

StrokeOutline::StrokeOutline(QPainter& target, const MiterPen& stroke)
    : painter(target), pen(stroke.ToQPen()), halfWidth(stroke.width / 2),
      miterReach(stroke.miterLimit * stroke.width),
      smallestWedge(smallestDeviceWedge / std::abs(target.deviceTransform().determinant())),
      seamOverlap(0.5 / std::sqrt(std::abs(target.deviceTransform().determinant())))
{
    wedges.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
}

void StrokeOutline::Add(const QPointF* points, int count)
{
    if (count < 2)
        return;
    Segment a = Make(points[0], points[1]);
    a.joined = false;
    Start(a);
    for (int i = 2; i < count; ++i) {
        const Segment b = Make(points[i - 1], points[i]);
        Join(a, b);
        a = b;
    }
    End(a);
}

void StrokeOutline::Finish()
{
    if (lines.empty())
        return;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(lines.data(), int(lines.size()));
    lines.clear();
}

// No segment is 0 long: Add is given no two equal points in a row, and the
// curve's runs have none, since ClippedPolyline drops a repeat as lineTo
// does.
StrokeOutline::Segment StrokeOutline::Make(QPointF from, QPointF to) const
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF along = d / length;
    return {from, to, along, QPointF(along.y(), -along.x()) * halfWidth, length,
            static_cast<int>(std::floor(from.x() / groupColumns)), length > longSegment,
            true};
}

void StrokeOutline::Start(const Segment& b)
{
    if (b.alone)
        return;
    left.push_back(b.from + b.side);
    right.push_back(b.from - b.side);
}

// The two sides of a bend: the outer one goes round the miter's tip.
struct StrokeOutline::Bend {
    QPointF vertex;
    QPointF outerA;  // the corners of a's and b's bands on the outer side
    QPointF outerB;
    QPointF innerA;  // and on the inner side
    QPointF innerB;
    std::vector<QPointF>& outer;  // the side of the piece that each lies on
    std::vector<QPointF>& inner;
    double t;  // MiterLength
};

// A reversal has no outer side; either serves, and it takes a's left.
StrokeOutline::Bend StrokeOutline::BendOf(const Segment& a, const Segment& b)
{
    const bool turnsLeft = Cross(a.along, b.along) < 0;
    const QPointF vertex = a.to;
    const QPointF outerSide = turnsLeft ? -a.side : a.side;
    const QPointF outerSideB = turnsLeft ? -b.side : b.side;
    return {vertex,
            vertex + outerSide,
            vertex + outerSideB,
            vertex - outerSide,
            vertex - outerSideB,
            turnsLeft ? right : left,
            turnsLeft ? left : right,
            MiterLength(a, b)};
}

// The join at the vertex between a and b, one of four cases by which of the
// two have a piece and whether it is one piece:
//   JoinInPiece  both in the same piece;
//   EndPiece     a's piece ends here: b is long, or starts the next group;
//   StartPiece   a is long and b starts a piece;
//   AddWedge     both long: only the wedge on the outer side is filled.
// A wedge goes with a's piece where a has one, else with b's, else with the
// group's wedges.
void StrokeOutline::Join(const Segment& a, const Segment& b)
{
    const Bend bend = BendOf(a, b);
    if (a.alone)
        AddLine(a, true);
    if (!a.alone && !b.alone && a.group == b.group)
        JoinInPiece(a, b, bend);
    else if (!a.alone)
        EndPiece(a, b, bend);
    else if (!b.alone)
        StartPiece(a, b, bend);
    else
        AddWedge(a, b, bend);
}

// The inner side goes through the crossing of the two bands' inner edges at
// a gentle bend, and through the vertex at a sharp one, where that crossing
// can lie beyond a band's far end.
void StrokeOutline::JoinInPiece(const Segment& a, const Segment& b, const Bend& bend)
{
    AddTip(bend.outer, a, b, bend.t, bend.outerA, bend.outerB);
    if (bend.t <= 0.5 * std::min(a.length, b.length))
        bend.inner.push_back(bend.innerA - bend.t * a.along);
    else
        bend.inner.insert(bend.inner.end(), {bend.innerA, bend.vertex, bend.innerB});
}

void StrokeOutline::EndPiece(const Segment& a, const Segment& b, const Bend& bend)
{
    AddTip(bend.outer, a, b, bend.t, bend.outerA, bend.outerB);
    bend.outer.insert(bend.outer.end(), {bend.outerB, bend.vertex});
    bend.inner.push_back(bend.innerA);
    FillPiece();
    Start(b);
}

void StrokeOutline::StartPiece(const Segment& a, const Segment& b, const Bend& bend)
{
    bend.outer.insert(bend.outer.end(), {bend.vertex, bend.outerA});
    AddTip(bend.outer, a, b, bend.t, bend.outerA, bend.outerB);
    bend.inner.push_back(bend.innerB);
}

// No piece is open between two long segments: the outer side is empty, and
// holds the wedge until it joins the group's.
void StrokeOutline::AddWedge(const Segment& a, const Segment& b, const Bend& bend)
{
    if (halfWidth * bend.t < smallestWedge)
        return;
    if (b.group != wedgeGroup)
        FillWedges();
    wedgeGroup = b.group;
    std::vector<QPointF>& outer = bend.outer;
    outer.insert(outer.end(), {bend.vertex, bend.outerA});
    AddTip(outer, a, b, bend.t, bend.outerA, bend.outerB);
    outer.push_back(bend.outerB);
    wedges.moveTo(outer.front());
    for (std::size_t i = 1; i < outer.size(); ++i)
        wedges.lineTo(outer[i]);
    wedges.closeSubpath();
    outer.clear();
}

void StrokeOutline::End(const Segment& a)
{
    if (a.alone) {
        AddLine(a, false);
    } else {
        left.push_back(a.to + a.side);
        right.push_back(a.to - a.side);
        FillPiece();
    }
    FillWedges();
}

// A long segment drawn on its own reaches a little into its neighbours
// beyond each vertex it shares with them: Qt's line drawer blends two lines
// that abut instead of summing them, which would leave a light row where a
// steep curve passes from one to the next.
void StrokeOutline::AddLine(const Segment& a, bool joinedAtEnd)
{
    lines.emplace_back(a.joined ? a.from - seamOverlap * a.along : a.from,
                       joinedAtEnd ? a.to + seamOverlap * a.along : a.to);
}

// How far the miter's tip lies beyond the outer corner of a's band, along a,
// from the sine and cosine of the bend: no division by a vanishing cross
// product when the bend is slight, nor by a vanishing 1 + cosine, since a
// reversal is sorted out first: its miter is infinitely long, and the limit
// cuts it, as Qt's stroker cuts it. Going straight on gives 0, the corner
// itself.
double StrokeOutline::MiterLength(const Segment& a, const Segment& b) const
{
    const double cosine = Dot(a.along, b.along);
    if (Reverses(cosine))
        return std::numeric_limits<double>::infinity();
    return halfWidth * std::abs(Cross(a.along, b.along)) / (1 + cosine);
}

// The tip of the miter from a into b, t beyond outerA, or the two ends of
// its cut where the tip lies further than the miter limit allows.
void StrokeOutline::AddTip(std::vector<QPointF>& outer, const Segment& a, const Segment& b,
                           double t, QPointF outerA, QPointF outerB) const
{
    if (t <= miterReach) {
        outer.push_back(outerA + t * a.along);
        return;
    }
    outer.push_back(outerA + miterReach * a.along);
    outer.push_back(outerB - miterReach * b.along);
}

void StrokeOutline::FillPiece()
{
    outline.assign(left.begin(), left.end());
    outline.insert(outline.end(), right.rbegin(), right.rend());
    painter.drawPolygon(outline.data(), int(outline.size()), Qt::WindingFill);
    left.clear();
    right.clear();
}

void StrokeOutline::FillWedges()
{
    if (wedges.isEmpty())
        return;
    painter.fillPath(wedges, pen.color());
    wedges.clear();
}

// Qt's stroke of a whole polyline is one outline, filled with the winding
// rule, so that where two segments' bands overlap or abut the rasteriser sums
// their coverage. Each segment drawn apart would leave a light seam at every
// vertex. One outline for the whole curve costs far more: the rasteriser
// walks every edge again for each band of rows the outline spans. So the
// polyline is cut into pieces of a few columns, each filled as one outline
// of the same shape as Qt's, and the long segments, which would make a piece
// tall, are drawn on their own. The price and the gain are in curve.cpp.
#include "graph/strokeoutline.h"

#include <cmath>  // std::abs, std::floor, std::hypot
#include <vector>

#include <QLineF>
#include <QPainter>
#include <QPen>

namespace {

// The pieces are fixed groups of this many columns, whichever columns a
// paint evaluates, so that a partial paint fills each pixel from the same
// outline as a whole paint does.
constexpr double groupColumns = 32;

// A segment longer than this, in pixels of the layout, is drawn on its own:
// a pole's connector inside a piece made it up to 10 times as slow.
constexpr double longSegment = 24;

struct Segment {
    QPointF from;
    QPointF to;
    QPointF along;  // unit vector from `from` to `to`
    QPointF side;   // half the pen's width across, to the left of `along` on screen
    double group;
    bool alone;
};

double Cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double Dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// The outlines of one run, filled piece by piece, and its long segments.
class RunOutline {
public:
    RunOutline(QPainter& painter, const QPen& pen, int count)
        : painter(painter), pen(pen), halfWidth(pen.widthF() / 2),
          miterReach(pen.miterLimit() * pen.widthF())
    {
        left.reserve(4 * groupColumns + 4);
        right.reserve(4 * groupColumns + 4);
        outline.reserve(8 * groupColumns + 8);
        lines.reserve(std::size_t(count));
        painter.setPen(Qt::NoPen);
        painter.setBrush(pen.color());
    }

    Segment Make(QPointF from, QPointF to) const
    {
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        const QPointF along = d / length;
        return {from, to, along, QPointF(along.y(), -along.x()) * halfWidth,
                std::floor(from.x() / groupColumns), length > longSegment};
    }

    void Start(const Segment& b)
    {
        if (b.alone)
            return;
        left.push_back(b.from + b.side);
        right.push_back(b.from - b.side);
    }

    // The join at the vertex between a and b, and the pieces it ends or
    // starts. Its wedge, on the outer side, goes with a's piece where a has
    // one, else with b's, else it is filled alone.
    void Join(const Segment& a, const Segment& b)
    {
        const bool turnsLeft = Cross(a.along, b.along) < 0;
        const QPointF vertex = a.to;
        const QPointF outerA = turnsLeft ? vertex - a.side : vertex + a.side;
        const QPointF outerB = turnsLeft ? vertex - b.side : vertex + b.side;
        const QPointF innerA = turnsLeft ? vertex + a.side : vertex - a.side;
        const QPointF innerB = turnsLeft ? vertex + b.side : vertex - b.side;
        std::vector<QPointF>& outer = turnsLeft ? right : left;
        std::vector<QPointF>& inner = turnsLeft ? left : right;
        if (a.alone)
            lines.emplace_back(a.from, a.to);
        if (!a.alone && !b.alone && a.group == b.group) {
            AddTip(outer, a, b, outerA, outerB);
            inner.insert(inner.end(), {innerA, vertex, innerB});
        } else if (!a.alone) {
            AddTip(outer, a, b, outerA, outerB);
            outer.insert(outer.end(), {outerB, vertex});
            inner.push_back(innerA);
            Fill();
            Start(b);
        } else if (!b.alone) {
            outer.insert(outer.end(), {vertex, outerA});
            AddTip(outer, a, b, outerA, outerB);
            inner.push_back(innerB);
        } else {
            outer.insert(outer.end(), {vertex, outerA});
            AddTip(outer, a, b, outerA, outerB);
            outer.push_back(outerB);
            Fill();
        }
    }

    void End(const Segment& a)
    {
        if (a.alone) {
            lines.emplace_back(a.from, a.to);
        } else {
            left.push_back(a.to + a.side);
            right.push_back(a.to - a.side);
            Fill();
        }
        if (lines.empty())
            return;
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawLines(lines.data(), int(lines.size()));
    }

private:
    // The tip of the miter from a into b, or the two ends of its cut where
    // the tip lies further than the miter limit allows from outerA.
    void AddTip(std::vector<QPointF>& outer, const Segment& a, const Segment& b, QPointF outerA,
                QPointF outerB) const
    {
        // From the sine and cosine of the bend: no division by a vanishing
        // cross product when the bend is slight.
        const double t =
            halfWidth * std::abs(Cross(a.along, b.along)) / (1 + Dot(a.along, b.along));
        if (t <= miterReach) {
            outer.push_back(outerA + t * a.along);
            return;
        }
        outer.push_back(outerA + miterReach * a.along);
        outer.push_back(outerB - miterReach * b.along);
    }

    // The piece's outline: its left side forward, then its right side back.
    void Fill()
    {
        outline.assign(left.begin(), left.end());
        outline.insert(outline.end(), right.rbegin(), right.rend());
        painter.drawPolygon(outline.data(), int(outline.size()), Qt::WindingFill);
        left.clear();
        right.clear();
    }

    QPainter& painter;
    const QPen& pen;
    double halfWidth;
    double miterReach;
    std::vector<QPointF> left;
    std::vector<QPointF> right;
    std::vector<QPointF> outline;
    std::vector<QLineF> lines;
};

}  // namespace

void FillStrokeOutline(QPainter& painter, const QPointF* points, int count, const QPen& pen)
{
    if (count < 2)
        return;
    RunOutline outline(painter, pen, count);
    Segment a = outline.Make(points[0], points[1]);
    outline.Start(a);
    for (int i = 2; i < count; ++i) {
        const Segment b = outline.Make(points[i - 1], points[i]);
        outline.Join(a, b);
        a = b;
    }
    outline.End(a);
}

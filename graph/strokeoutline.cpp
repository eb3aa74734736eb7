// Each segment is drawn apart with drawLines, which Qt rasterises one line at
// a time, fast and without joins, and the joins are filled beside them. Left
// out, their notches show at every bend and the sharp bends lose the miter's
// tip, by up to 4 pixels of the layout. The price and the gain are in
// curve.cpp.
#include "graph/strokeoutline.h"

#include <algorithm>  // std::max
#include <cmath>  // std::abs, std::floor, std::hypot, std::lround, std::sqrt
#include <vector>

#include <QPainter>
#include <QPainterPath>

#include "graph/pen.h"

namespace {

// StrokePen's miter limit, 4, times its width: a miter tip further than this
// from the end of the segment's edge is cut off at this distance.
constexpr double miterReach = 4;

// A wedge smaller than this, in device pixels squared, is left out: it would
// move no pixel by more than 16 levels, and most bends of a smooth curve
// have one that small. That saves about 10 million instructions of a
// 3840x2160 paint of «sin x + cos(2*x)/2» at ratio 1.25 (callgrind).
constexpr double smallestWedge = 1.0 / 16;

// The wedges are filled in groups of this many columns, so that no fill's
// outline grows to the height of the canvas: with one fill a run, the sharp
// bends of «tan(x*x)» took it from 1.4 to 1.6 times its cost at ratio 1 at
// ratio 1.5 (bench BM_Ratio). A pixel's wedges still share one fill
// whichever columns a paint evaluates, since the groups are fixed columns.
constexpr int wedgeColumns = 32;

struct Segment {
    QPointF to;
    QPointF along;  // unit vector from `from` to `to`
    QPointF side;   // half a pixel across, to the left of `along` on screen
};

Segment MakeSegment(QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const QPointF along = d / std::hypot(d.x(), d.y());
    return {to, along, QPointF(along.y(), -along.x()) * 0.5};
}

double Cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double Dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// From the corner outerA of a's band round the tip of the miter to the corner
// outerB of b's; from outerB to outerA when backwards.
void AddMiter(QPainterPath& wedges, const Segment& a, const Segment& b, QPointF outerA,
              QPointF outerB, bool backwards)
{
    // The tip lies half a pixel times tan(bend / 2) beyond outerA along a,
    // from the sine and cosine of the bend: no division by a vanishing
    // cross product when the bend is slight.
    const double t = 0.5 * std::abs(Cross(a.along, b.along)) / (1 + Dot(a.along, b.along));
    if (t <= miterReach) {
        wedges.lineTo(outerA + t * a.along);
        return;
    }
    const QPointF cutA = outerA + miterReach * a.along;
    const QPointF cutB = outerB - miterReach * b.along;
    wedges.lineTo(backwards ? cutB : cutA);
    wedges.lineTo(backwards ? cutA : cutB);
}

// The wedge on the outer side of the bend from a into b, between the flat
// ends of their bands. Every wedge winds the same way round, so that where
// two overlap the winding fill adds them up instead of cancelling them out.
void AddWedge(QPainterPath& wedges, const Segment& a, const Segment& b, double smallest)
{
    const double turn = Cross(a.along, b.along);
    if (0.25 * std::abs(turn) / (1 + Dot(a.along, b.along)) < smallest)
        return;
    const QPointF joint = a.to;
    wedges.moveTo(joint);
    if (turn > 0) {
        wedges.lineTo(joint + a.side);
        AddMiter(wedges, a, b, joint + a.side, joint + b.side, false);
        wedges.lineTo(joint + b.side);
    } else {
        wedges.lineTo(joint - b.side);
        AddMiter(wedges, a, b, joint - a.side, joint - b.side, true);
        wedges.lineTo(joint - a.side);
    }
    wedges.closeSubpath();
}

int WedgeChunk(QPointF joint)
{
    return int(std::floor(joint.x() / wedgeColumns));
}

// The band of a segment, r device pixels wide. Qt's wide-line drawer spends
// as much on each row a line crosses as on the pixels it fills, so a band up
// to two device pixels wide in its main direction is drawn instead as
// hairlines side by side across it, one device pixel wide each, which Qt
// draws with its fast thin-line drawer whatever the scale: a hairline inks
// one device pixel across its main direction, so the band takes as many as
// it is device pixels wide in that direction.
void DrawBands(QPainter& painter, const QPointF* points, int count, QRgb colour)
{
    const double ratio = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    const double spread = (ratio - 1) / ratio;
    std::vector<QLineF> hairlines;
    std::vector<QLineF> wide;
    hairlines.reserve(2 * std::size_t(count));
    for (int i = 0; i + 1 < count; ++i) {
        const QPointF d = points[i + 1] - points[i];
        const double length = std::hypot(d.x(), d.y());
        const double mainLength = std::max(std::abs(d.x()), std::abs(d.y()));
        const int across = int(std::lround(ratio * length / mainLength));
        if (across > 2) {
            wide.emplace_back(points[i], points[i + 1]);
            continue;
        }
        if (across <= 1) {
            hairlines.emplace_back(points[i], points[i + 1]);
            continue;
        }
        const QPointF side = QPointF(d.y(), -d.x()) / length * (0.5 * spread);
        hairlines.emplace_back(points[i] - side, points[i + 1] - side);
        hairlines.emplace_back(points[i] + side, points[i + 1] + side);
    }
    QPen hairline(QColor(colour), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    hairline.setCosmetic(true);
    painter.setPen(hairline);
    painter.drawLines(hairlines.data(), int(hairlines.size()));
    painter.setPen(StrokePen(colour));
    painter.drawLines(wide.data(), int(wide.size()));
}

void FillWedges(QPainter& painter, const QPointF* points, int count, QRgb colour)
{
    if (count < 3)
        return;
    // In layout pixels squared.
    const double smallest = smallestWedge / std::abs(painter.deviceTransform().determinant());
    const QColor fill(colour);
    QPainterPath wedges;
    wedges.setFillRule(Qt::WindingFill);
    Segment a = MakeSegment(points[0], points[1]);
    for (int i = 2; i < count; ++i) {
        const Segment b = MakeSegment(points[i - 1], points[i]);
        if (i > 2 && WedgeChunk(points[i - 1]) != WedgeChunk(points[i - 2])) {
            painter.fillPath(wedges, fill);
            wedges.clear();
        }
        AddWedge(wedges, a, b, smallest);
        a = b;
    }
    painter.fillPath(wedges, fill);
}

}  // namespace

void FillStrokeOutline(QPainter& painter, const QPointF* points, int count, QRgb colour)
{
    DrawBands(painter, points, count, colour);
    FillWedges(painter, points, count, colour);
}

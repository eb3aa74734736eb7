#include "graph/curve.h"

#include <algorithm>  // std::max, std::min, std::sort
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "expr/evaluate.h"
#include "graph/clip.h"

namespace {

// The painter drops segments with coordinates near 1e200 without a trace, so
// every segment is cut to the canvas first. The margin keeps the cut ends,
// with their caps and joins, off the canvas.
constexpr double clipMargin = 16;

// The polyline through the vertices, with each segment cut to a box. Each
// unbroken run of segments is gathered and added to the path at once, which
// costs a fraction of a lineTo per vertex.
class ClippedPolyline {
public:
    ClippedPolyline(const QRectF& box, int vertices) : box(box)
    {
        path.reserve(vertices);
        run.reserve(vertices);
    }

    void Segment(QPointF from, QPointF to)
    {
        if (!ClipSegment(from, to, box))
            return;
        if (run.isEmpty() || from.x() != end.x() || from.y() != end.y()) {
            EndRun();
            run.append(from);
        }
        // As lineTo would, drop a point that equals the one before it.
        if (to != run.constLast())
            run.append(to);
        end = to;
    }

    const QPainterPath& Path()
    {
        EndRun();
        return path;
    }

private:
    void EndRun()
    {
        if (!run.isEmpty())
            path.addPolygon(run);
        run.clear();
    }

    QRectF box;
    QPainterPath path;
    QPolygonF run;
    QPointF end;
};

// The vertices that can change a pixel of column c lie within two columns of
// it: a segment's stroke, half a pixel to either side of it, and the pixel of
// antialiasing around that, reach no further than the column after its right
// end and the column before its left end. One more column is kept as a
// margin; with only the next column on either side, some pixels differ.
constexpr int columnReach = 3;

// First and last column of a run of columns, both included.
struct Columns {
    int first;
    int last;
};

// The columns whose vertices can change a pixel of the frame's dirty region,
// as runs in increasing order.
std::vector<Columns> DirtyColumns(const PlotFrame& frame)
{
    std::vector<Columns> runs;
    for (const QRect& r : frame.dirty)
        runs.push_back({std::max(0, r.left() - columnReach),
                        std::min(frame.w - 1, r.right() + columnReach)});
    std::sort(runs.begin(), runs.end(),
              [](Columns a, Columns b) { return a.first < b.first; });
    std::vector<Columns> merged;
    for (const Columns& run : runs) {
        if (!merged.empty() && run.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, run.last);
        else if (run.first <= run.last)
            merged.push_back(run);
    }
    return merged;
}

}  // namespace

void DrawCurve(QPainter& painter, const PlotFrame& frame, const char* text)
{
    // A text that does not parse has no value at any column.
    if (!Parses(text))
        return;
    ClippedPolyline curve(
        frame.canvas.adjusted(-clipMargin, -clipMargin, clipMargin, clipMargin), frame.w + 1);
    for (const Columns& run : DirtyColumns(frame)) {
        QPointF previous;
        bool hasPrevious = false;
        for (int i = run.first; i <= run.last; ++i) {
            const double y = Evaluate(text, (i - frame.w * 0.5) / frame.s);
            if (IsNull(y)) {
                hasPrevious = false;
                continue;
            }
            const QPointF vertex(i, frame.h * 0.5 - y * frame.s);
            if (hasPrevious)
                curve.Segment(previous, vertex);
            previous = vertex;
            hasPrevious = true;
        }
    }
    painter.strokePath(curve.Path(), StrokePen(curveColour));
}

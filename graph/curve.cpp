#include "graph/curve.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>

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

// The columns whose vertices can change a pixel of the frame's dirty region:
// a region one row high, whose rectangles are the runs of columns, left to
// right.
QRegion DirtyColumns(const PlotFrame& frame)
{
    QRegion columns;
    for (const QRect& r : frame.dirty)
        columns += QRect(r.left() - columnReach, 0, r.width() + 2 * columnReach, 1);
    return columns.intersected(QRect(0, 0, frame.w, 1));
}

}  // namespace

void DrawCurve(QPainter& painter, const PlotFrame& frame, const char* text)
{
    // A text that does not parse has no value at any column.
    if (!Parses(text))
        return;
    ClippedPolyline curve(
        frame.canvas.adjusted(-clipMargin, -clipMargin, clipMargin, clipMargin), frame.w + 1);
    for (const QRect& run : DirtyColumns(frame)) {
        QPointF previous;
        bool hasPrevious = false;
        for (int i = run.left(); i <= run.right(); ++i) {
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

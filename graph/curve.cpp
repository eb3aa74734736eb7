#include "graph/curve.h"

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

}  // namespace

void DrawCurve(QPainter& painter, const PlotFrame& frame, const char* text)
{
    ClippedPolyline curve(
        frame.canvas.adjusted(-clipMargin, -clipMargin, clipMargin, clipMargin), frame.w + 1);
    QPointF previous;
    bool hasPrevious = false;
    for (int i = 0; i < frame.w; ++i) {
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
    painter.strokePath(curve.Path(), StrokePen(curveColour));
}

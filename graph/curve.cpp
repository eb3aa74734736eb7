#include "graph/curve.h"

#include <QPainter>
#include <QPainterPath>

#include "expr/evaluate.h"
#include "graph/clip.h"

namespace {

// The painter drops segments with coordinates near 1e200 without a trace, so
// every segment is cut to the canvas first. The margin keeps the cut ends,
// with their caps and joins, off the canvas.
constexpr double clipMargin = 16;

// The polyline through the vertices, with each segment cut to a box.
class ClippedPolyline {
public:
    ClippedPolyline(const QRectF& box, int vertices) : box(box) { path.reserve(vertices); }

    void Segment(QPointF from, QPointF to)
    {
        if (!ClipSegment(from, to, box))
            return;
        if (!open || from.x() != end.x() || from.y() != end.y())
            path.moveTo(from);
        path.lineTo(to);
        end = to;
        open = true;
    }

    const QPainterPath& Path() const { return path; }

private:
    QRectF box;
    QPainterPath path;
    QPointF end;
    bool open = false;
};

bool Missing(double y)
{
    return y < -1e307;
}

}  // namespace

void DrawCurve(QPainter& painter, const PlotFrame& frame, const char* text)
{
    ClippedPolyline curve(
        frame.canvas.adjusted(-clipMargin, -clipMargin, clipMargin, clipMargin), frame.w + 1);
    QPointF previous;
    bool hasPrevious = false;
    for (int i = 0; i < frame.w; ++i) {
        const double y = Evaluate(text, (i - frame.w * 0.5) / frame.s);
        if (Missing(y)) {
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

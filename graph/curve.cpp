#include "graph/curve.h"

#include <algorithm>  // std::max, std::min
#include <vector>

#include <QPainter>
#include <QRegion>

#include "expr/evaluate.h"
#include "graph/clip.h"
#include "graph/curvepen.h"
#include "graph/samples.h"
#include "graph/strokeoutline.h"

namespace {

// The polyline through the vertices, with each segment cut to a box, kept as
// its unbroken runs, all in one array of points. Each run is drawn with one
// drawPolyline, which gives the very pixels of one path with a lineTo per
// vertex and costs less (bench BM_CurveRuns, which checks the pixels first).
class ClippedPolyline {
public:
    ClippedPolyline(const QRectF& clip, std::size_t vertices) : box(clip)
    {
        points.reserve(vertices);
    }

    void Segment(QPointF from, QPointF to)
    {
        // Most segments lie inside the box, where a cut would leave them as
        // they are: a whole paint spends less on its curve for asking
        // first (bench BM_Paint).
        if (!(Inside(from) && Inside(to)) && !ClipSegment(from, to, box))
            return;
        if (points.empty() || from.x() != end.x() || from.y() != end.y()) {
            starts.push_back(points.size());
            points.push_back(from);
        }
        // As lineTo would, drop a point that equals the one before it.
        if (to != points.back())
            points.push_back(to);
        end = to;
    }

    // Calls draw(first point, number of points) for each run whose ink, up
    // to reach beyond its vertices, can land in the frame's dirty region:
    // the caret's blink, under the field, mostly meets no run at all.
    template <typename Draw>
    void ForEachRun(const PlotFrame& frame, double reach, Draw draw) const
    {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t next = i + 1 < starts.size() ? starts[i + 1] : points.size();
            const QPointF* run = points.data() + starts[i];
            const int count = PointCount(next - starts[i]);
            if (frame.Shows(Bounds(run, count), reach))
                draw(run, count);
        }
    }

private:
    // A run holds at most a point a column and its two cut ends.
    static int PointCount(std::size_t points) { return static_cast<int>(points); }

    static QRectF Bounds(const QPointF* run, int count)
    {
        double left = run[0].x(), right = left, top = run[0].y(), bottom = top;
        for (int i = 1; i < count; ++i) {
            left = std::min(left, run[i].x());
            right = std::max(right, run[i].x());
            top = std::min(top, run[i].y());
            bottom = std::max(bottom, run[i].y());
        }
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }

    // As QRectF::contains, edges included, but inline, for less at every
    // column (bench BM_Paint).
    bool Inside(QPointF p) const
    {
        return p.x() >= box.left() && p.x() <= box.right() && p.y() >= box.top()
            && p.y() <= box.bottom();
    }

    QRectF box;
    std::vector<QPointF> points;
    std::vector<std::size_t> starts;
    QPointF end;
};

// The columns whose vertices can change a pixel of the frame's dirty region:
// a region one row high, whose rectangles are the runs of columns, left to
// right. A paint of part of the canvas evaluates only these; what that buys
// is at Paint in paint.h.
QRegion DirtyColumns(const PlotFrame& frame)
{
    QRegion columns;
    for (const QRect& r : frame.dirty)
        columns += QRect(r.left() - columnReach, 0, r.width() + 2 * columnReach, 1);
    return columns.intersected(QRect(0, 0, frame.w, 1));
}

// Where the pen is no wider than a pixel of the device, Qt draws it with its
// fast thin-line drawer. Wider, as on a scaled device, Qt's general stroker
// would take over: far slower for steep curves, and with pixels that depend
// on far-away segments. StrokeOutline draws the same shape there, with the
// ink of Qt's stroke and within a device pixel of it. What it buys is in
// bench BM_ScaledCurve, the same runs drawn both ways in turns, and what it
// costs against ratio 1 in BM_Ratio.
void DrawRuns(QPainter& painter, const PlotFrame& frame, const ClippedPolyline& curve)
{
    painter.save();
    if (curvePen.DrawnAsPlainLine(painter.deviceTransform())) {
        painter.setPen(curvePen.ToQPen());
        painter.setBrush(Qt::NoBrush);
        curve.ForEachRun(frame, inkReach, [&](const QPointF* run, int count) {
            painter.drawPolyline(run, count);
        });
    } else {
        StrokeOutline outline(painter, curvePen);
        curve.ForEachRun(frame, inkReach,
                         [&](const QPointF* run, int count) { outline.Add(run, count); });
        outline.Finish();
    }
    painter.restore();
}

}  // namespace

void DrawCurve(QPainter& painter, const PlotFrame& frame, const Samples& samples)
{
    if (samples.Nowhere())
        return;
    // The plot is at least -1 columns wide, so a vertex a column and one
    // more is never a negative count.
    ClippedPolyline curve(frame.canvas.adjusted(-clipMargin, -clipMargin, clipMargin, clipMargin),
                          static_cast<std::size_t>(frame.w + 1));
    for (const QRect& run : DirtyColumns(frame)) {
        QPointF previous;
        bool hasPrevious = false;
        for (int i = run.left(); i <= run.right(); ++i) {
            const double y = samples.At(i);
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
    DrawRuns(painter, frame, curve);
}

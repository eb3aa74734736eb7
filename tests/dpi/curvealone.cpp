#include "tests/dpi/curvealone.h"

#include <QPainterPath>
#include <QTransform>

#include "expr/evaluate.h"
#include "graph/clip.h"
#include "graph/curvepen.h"

namespace {

// Whether pixel (x, y) of image is darker than level.
bool Inked(const QImage& image, int x, int y, int level)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height()
        && qGray(image.pixel(x, y)) < level;
}

// The first device pixel of a darker than level with no pixel of b that dark
// within one device pixel of it, as text; empty when there is none.
QString StrayInk(const QImage& a, const QImage& b, int level)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!Inked(a, x, y, level))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = Inked(b, x + dx, y + dy, level);
            if (!near)
                return QString("device pixel (%1, %2) darker than %3").arg(x).arg(y).arg(level);
        }
    return QString();
}

// The first device pixel that Qt's stroke covers all but a sixteenth of and
// ours covers less than half of, as text; empty when there is none.
QString Hollow(const QImage& ours, const QImage& qt)
{
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x)
            if (qGray(qt.pixel(x, y)) < 16 && qGray(ours.pixel(x, y)) >= 128)
                return QString("device pixel (%1, %2): %3 where Qt's is %4")
                    .arg(x).arg(y).arg(qGray(ours.pixel(x, y))).arg(qGray(qt.pixel(x, y)));
    return QString();
}

}  // namespace

// Each segment is cut to the canvas and inkReach around it first, since Qt
// loses segments whose ends lie near 1e200 pixels away: the least margin at
// which the cut ends lie too far out to show, so that the curve's own,
// clipMargin, is judged against it.
QPainterPath CurvePath(const PlotFrame& frame, const char* text)
{
    const QRectF box = frame.canvas.adjusted(-inkReach, -inkReach, inkReach, inkReach);
    QPainterPath path;
    QPointF previous, end;
    bool hasPrevious = false;
    for (int i = 0; i < frame.w; ++i) {
        const double y = Evaluate(text, frame.Abscissa(i));
        if (IsNull(y)) {
            hasPrevious = false;
            continue;
        }
        const QPointF vertex(i, frame.h * 0.5 - y * frame.s);
        QPointF a = previous, b = vertex;
        if (hasPrevious && ClipSegment(a, b, box)) {
            if (path.isEmpty() || a.x() != end.x() || a.y() != end.y())
                path.moveTo(a);
            path.lineTo(b);
            end = b;
        }
        previous = vertex;
        hasPrevious = true;
    }
    return path;
}

void StrokeByQt(QPainter& painter, const PlotFrame& frame, const char* text)
{
    painter.strokePath(CurvePath(frame, text), curvePen.ToQPen());
}

// Faint ink is judged apart from real ink, darker than mid-grey: a line that
// fades to grey where Qt's is dark still leaves a faint pixel near each of
// Qt's. A notch one pixel deep, across a line, still leaves dark pixels
// within one pixel of each of Qt's, so the pixels that Qt's stroke covers
// whole are judged on their own.
QString InkApart(const QImage& ours, const QImage& qt)
{
    for (const int level : {255, 128}) {
        const QString stray = StrayInk(ours, qt, level);
        if (!stray.isEmpty())
            return "ours, far from Qt's: " + stray;
        const QString missing = StrayInk(qt, ours, level);
        if (!missing.isEmpty())
            return "Qt's, far from ours: " + missing;
    }
    const QString hollow = Hollow(ours, qt);
    return hollow.isEmpty() ? hollow : "ours, hollow: " + hollow;
}

std::vector<double> OutlineRatios()
{
    std::vector<double> ratios;
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        if (!curvePen.DrawnAsPlainLine(QTransform::fromScale(ratio, ratio)))
            ratios.push_back(ratio);
    return ratios;
}

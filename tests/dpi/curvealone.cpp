#include "tests/dpi/curvealone.h"

#include <QPainterPath>

#include "expr/evaluate.h"
#include "graph/clip.h"

// Each segment is cut to the canvas and 16 pixels around it first, since Qt
// loses segments whose ends lie near 1e200 pixels away; the cut ends lie too
// far out to show.
void StrokeByQt(QPainter& painter, const PlotFrame& frame, const char* text)
{
    const QRectF box = frame.canvas.adjusted(-16, -16, 16, 16);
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
    painter.strokePath(path, StrokePen(curveColour));
}

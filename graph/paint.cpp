#include "graph/paint.h"

#include <QPainter>
#include <QRegion>

#include "graph/axes.h"
#include "graph/curve.h"
#include "graph/plotframe.h"
#include "graph/plotsampling.h"
#include "graph/samples.h"
#include "graph/ticks.h"

void Paint(QPainter& painter, QSize canvas, int fieldHeight, const char* text)
{
    Paint(painter, canvas, fieldHeight, text, QRegion(QRect(QPoint(0, 0), canvas)));
}

namespace {

// Whatever reads the curve's values, Samples of the frame or kept ones.
template <typename MakeSamples>
void PaintWith(QPainter& painter, QSize canvas, int fieldHeight, const QRegion& dirty,
               MakeSamples samplesOf)
{
    painter.save();
    // Nothing lands beyond the canvas: not the curve, cut well outside it,
    // nor a stroke that reaches past its edge, as an axis beside a canvas 0
    // wide does once it is wider than a pixel.
    painter.setClipRect(QRect(QPoint(0, 0), canvas), Qt::IntersectClip);
    // Whole pixels either way; under a clip of several rectangles Qt's
    // antialiased fill would leave the canvas's last row a level short of white.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), canvas), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, fieldHeight);
    if (canvas.height() - fieldHeight >= 1) {
        const PlotFrame frame = MakePlotFrame(canvas, fieldHeight, dirty);
        DrawAxes(painter, frame);
        DrawTicks(painter, frame);
        DrawCurve(painter, frame, samplesOf(frame));
    }
    painter.restore();
}

}  // namespace

void Paint(QPainter& painter, QSize canvas, int fieldHeight, const char* text,
           const QRegion& dirty)
{
    PaintWith(painter, canvas, fieldHeight, dirty,
              [text](const PlotFrame& frame) { return Samples(frame, text); });
}

void Paint(QPainter& painter, QSize canvas, int fieldHeight, const char* text,
           const QRegion& dirty, PlotSampling& sampling)
{
    PaintWith(painter, canvas, fieldHeight, dirty, [&](const PlotFrame&) {
        return Samples(sampling.Values(canvas, fieldHeight, text));
    });
}

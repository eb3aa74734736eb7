#include "graph/paint.h"

#include <QByteArray>
#include <QPainter>
#include <QString>

#include "graph/axes.h"
#include "graph/curve.h"
#include "graph/plotframe.h"
#include "graph/plotsampling.h"
#include "graph/samples.h"
#include "graph/ticks.h"

namespace {

// Whatever reads the curve's values, Samples of the frame or kept ones.
template <typename MakeSamples>
void PaintWith(QPainter& painter, const PlotFrame& frame, MakeSamples samplesOf)
{
    const QRect whole = frame.canvas.toRect();
    const int fieldHeight = -whole.top();
    const QRect onCanvas = whole.translated(0, fieldHeight);
    painter.save();
    // Nothing lands beyond the canvas: not the curve, cut well outside it,
    // nor a stroke that reaches past its edge, as an axis beside a canvas 0
    // wide does once it is wider than a pixel.
    painter.setClipRect(onCanvas, Qt::IntersectClip);
    // Whole pixels either way; under a clip of several rectangles Qt's
    // antialiased fill would leave the canvas's last row a level short of white.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(onCanvas, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, fieldHeight);
    if (whole.height() - fieldHeight >= 1) {
        DrawAxes(painter, frame);
        DrawTicks(painter, frame);
        DrawCurve(painter, frame, samplesOf());
    }
    painter.restore();
}

}  // namespace

void Paint(QPainter& painter, const PlotFrame& frame, const QString& text)
{
    QByteArray utf8;
    PaintWith(painter, frame, [&] {
        utf8 = text.toUtf8();
        return Samples(frame, utf8.constData());
    });
}

void Paint(QPainter& painter, const PlotFrame& frame, const QString& text, PlotSampling& sampling)
{
    PaintWith(painter, frame, [&] { return Samples(sampling.Values(frame, text)); });
}

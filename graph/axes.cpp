#include "graph/axes.h"

#include <cmath>  // std::round

#include <QPainter>

#include "graph/pen.h"

namespace {

bool Whole(double v)
{
    return v == std::round(v);
}

// Whether a pixel of the layout is a pixel of the device, whole pixels away,
// and the stroke's edges fall between pixels.
bool OnDevicePixels(const QPainter& painter, const QRectF& stroke)
{
    const QTransform device = painter.deviceTransform();
    return device.type() <= QTransform::TxTranslate && Whole(device.dx()) && Whole(device.dy())
        && Whole(stroke.left()) && Whole(stroke.top()) && Whole(stroke.right())
        && Whole(stroke.bottom());
}

void FillStroke(QPainter& painter, const QRectF& stroke, bool antialiased)
{
    painter.setRenderHint(QPainter::Antialiasing, antialiased && !OnDevicePixels(painter, stroke));
    painter.fillRect(stroke, QColor(axisColour));
}

}  // namespace

void DrawAxes(QPainter& painter, const PlotFrame& frame)
{
    // The plot's odd width and height put the edges of an axis of odd width
    // on whole pixels, where antialiasing changes no pixel and only costs
    // (bench BM_AxesUnblended).
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    FillStroke(painter, HorizontalStroke(0, frame.cy, frame.w), antialiased);
    FillStroke(painter, VerticalStroke(frame.cx, 0, frame.h), antialiased);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

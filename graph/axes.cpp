#include "graph/axes.h"

#include <cmath>  // std::round

#include <QPainter>

#include "graph/pen.h"

namespace {

// Whether a pixel of the layout is a pixel of the device, whole pixels away.
bool OnDevicePixels(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    return device.type() <= QTransform::TxTranslate && device.dx() == std::round(device.dx())
        && device.dy() == std::round(device.dy());
}

}  // namespace

void DrawAxes(QPainter& painter, const PlotFrame& frame)
{
    // The plot's odd width and height put the axes' edges on whole pixels,
    // where antialiasing changes no pixel and only costs (bench
    // BM_AxesUnblended).
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, antialiased && !OnDevicePixels(painter));
    const QColor colour(axisColour);
    painter.fillRect(HorizontalStroke(0, frame.cy, frame.w), colour);
    painter.fillRect(VerticalStroke(frame.cx, 0, frame.h), colour);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

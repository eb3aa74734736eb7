#include "graph/ticks.h"

#include <cmath>  // std::trunc

#include <QPainter>

#include "graph/labelglyphs.h"

namespace {

// Antialiasing may touch the pixels next to a tick.
constexpr double tickOverhang = 1;

// What lies wholly outside the canvas changes no pixel and is skipped.
bool OnCanvas(const PlotFrame& frame, const QRectF& box, double overhang)
{
    return frame.canvas.intersects(box.adjusted(-overhang, -overhang, overhang, overhang));
}

void FillTick(QPainter& painter, const PlotFrame& frame, const QRectF& tick)
{
    if (OnCanvas(frame, tick, tickOverhang))
        painter.fillRect(tick, QColor(axisColour));
}

void FillLabel(QPainter& painter, const PlotFrame& frame, const LabelGlyphs& glyphs, int label,
               double width, double left, double top)
{
    if (!OnCanvas(frame, QRectF(left, top, width, glyphs.Height()), labelOverhang))
        return;
    painter.fillPath(glyphs.Outline(label, left, top), QColor(axisColour));
}

// The tick of j on both axes: below the horizontal axis its label hangs
// centred on the tick, right of the vertical one it stands centred beside it.
void DrawTick(QPainter& painter, const PlotFrame& frame, const LabelGlyphs& glyphs, int j)
{
    const double width = glyphs.Width(j);
    const double d = j * frame.s;
    const double x = frame.cx + d;
    FillTick(painter, frame, VerticalStroke(x, frame.cy - 5, 10));
    FillLabel(painter, frame, glyphs, j, width, std::trunc(x - width * 0.5),
              std::trunc(frame.cy + 6));
    const double y = frame.cy - d;
    FillTick(painter, frame, HorizontalStroke(frame.cx - 5, y, 10));
    FillLabel(painter, frame, glyphs, j, width, std::trunc(frame.cx + 6),
              std::trunc(y - glyphs.Height() * 0.5));
}

}  // namespace

void DrawTicks(QPainter& painter, const PlotFrame& frame)
{
    if (frame.s <= 20)
        return;
    LabelGlyphs glyphs;
    // The bound comes from the plot width alone and serves both axes.
    const double bound = 2 * frame.w / frame.s;
    for (int k = 1; bound > k; ++k) {
        DrawTick(painter, frame, glyphs, -k);
        DrawTick(painter, frame, glyphs, k);
    }
}

/*
 * Lays out a paint in plot coordinates, with the field above y = 0.
 */
#include "graph/plotframe.h"

namespace {

// The largest odd number below size; -1 for 0 and 1.
int OddBelow(int size)
{
    // 8 gives 7, 7 gives 5.
    return 2 * (size / 2) - 1;
}

}  // namespace

PlotFrame MakePlotFrame(QSize canvas, int fieldHeight, const QRegion& dirty)
{
    const int w = OddBelow(canvas.width());
    const int h = OddBelow(canvas.height() - fieldHeight);
    const QRect whole(0, -fieldHeight, canvas.width(), canvas.height());
    // h / 9 divides as integers: 399 gives a scale of 44, 8 gives 0.
    return {w, h, double(h / 9), w * 0.5, h * 0.5, whole,
            dirty.translated(0, -fieldHeight).intersected(whole)};
}

bool PlotFrame::Shows(const QRectF& box, double overhang) const
{
    // Rounding outward counts pixels that the box covers only in part.
    return dirty.intersects(
        box.adjusted(-overhang, -overhang, overhang, overhang).toAlignedRect());
}

PlotFrame MakePlotFrame(QSize canvas, int fieldHeight)
{
    return MakePlotFrame(canvas, fieldHeight, QRect(QPoint(0, 0), canvas));
}

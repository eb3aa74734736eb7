// Only the ticks whose ink can reach the dirty region are visited, and the
// label font is set up only when one is. What that buys, for a caret's blink,
// which shows no tick, and for a whole paint, is in bench BM_TickVisits,
// which checks the pixels first and times every tick visited beside it.
#include "graph/ticks.h"

#include <algorithm>  // std::max, std::min
#include <cmath>  // std::ceil, std::floor, std::trunc
#include <limits>

#include <QPainter>

#include "graph/labelglyphs.h"
#include "graph/pen.h"

namespace {

// What truncating a label's place and rounding a box out to whole pixels may
// add to the reach of a tick or label.
constexpr double slack = 2;

// The ticks of j from first to last on one axis.
struct Span {
    int first = 1;
    int last = 0;

    bool Empty() const { return first > last; }
    bool Holds(int j) const { return first <= j && j <= last; }
    // The least and the greatest k of the ticks -k and k that it holds; an
    // empty span holds none.
    int LeastK() const
    {
        return Empty() ? std::numeric_limits<int>::max() : first > 0 ? first : last < 0 ? -last : 1;
    }
    int GreatestK() const { return Empty() ? 0 : std::max(-first, last); }
};

// The ticks, from -bound to bound, that lie from low to high along an axis,
// in pixels from the centre: the tick of j is j * s from it.
Span Between(double low, double high, double s, int bound)
{
    const double first = std::max(std::floor(low / s), double(-bound));
    const double last = std::min(std::ceil(high / s), double(bound));
    return first > last ? Span{} : Span{int(first), int(last)};
}

// The ticks whose tick or label on the horizontal axis can reach box, which
// holds the dirty region.
Span OnHorizontalAxis(const PlotFrame& frame, LabelGlyphs& glyphs, const QRectF& box, int bound)
{
    const double labelTop = std::trunc(frame.cy + labelGap);
    const double top = std::min(frame.cy - tickReach - tickOverhang, labelTop - labelOverhang);
    if (box.bottom() < top - slack)
        return {};
    const double bottom = std::max(frame.cy + tickReach + tickOverhang,
                                   labelTop + glyphs.Height() + labelOverhang);
    if (box.top() > bottom + slack)
        return {};
    const double reach = glyphs.WidthBound(bound) * 0.5 + labelOverhang + slack;
    return Between(box.left() - frame.cx - reach, box.right() - frame.cx + reach, frame.s,
                   bound);
}

// The same for the vertical axis, where the ticks of j lie at cy - j * s.
Span OnVerticalAxis(const PlotFrame& frame, LabelGlyphs& glyphs, const QRectF& box, int bound)
{
    const double labelLeft = std::trunc(frame.cx + labelGap);
    const double left = std::min(frame.cx - tickReach - tickOverhang, labelLeft - labelOverhang);
    if (box.right() < left - slack)
        return {};
    const double reach = glyphs.Height() * 0.5 + labelOverhang + slack;
    const Span ticks = Between(frame.cy - box.bottom() - reach, frame.cy - box.top() + reach,
                               frame.s, bound);
    if (ticks.Empty())
        return ticks;
    const double right = std::max(frame.cx + tickReach + tickOverhang,
                                  labelLeft + glyphs.WidthBound(bound) + labelOverhang);
    return box.left() > right + slack ? Span{} : ticks;
}

void FillTick(QPainter& painter, const PlotFrame& frame, const QRectF& tick)
{
    if (frame.Shows(tick, tickOverhang))
        painter.fillRect(tick, QColor(axisColour));
}

void FillLabel(QPainter& painter, const PlotFrame& frame, LabelGlyphs& glyphs, int label,
               double width, double left, double top)
{
    if (!frame.Shows(QRectF(left, top, width, glyphs.Height()), labelOverhang))
        return;
    painter.fillPath(glyphs.Outline(label, left, top), QColor(axisColour));
}

// Below the horizontal axis the label of j hangs centred on its tick.
void DrawOnHorizontalAxis(QPainter& painter, const PlotFrame& frame, LabelGlyphs& glyphs, int j)
{
    const double width = glyphs.Width(j);
    const double x = frame.cx + j * frame.s;
    FillTick(painter, frame, VerticalStroke(x, frame.cy - tickReach, tickLength));
    FillLabel(painter, frame, glyphs, j, width, std::trunc(x - width * 0.5),
              std::trunc(frame.cy + labelGap));
}

// Right of the vertical axis the label of j stands centred beside its tick.
void DrawOnVerticalAxis(QPainter& painter, const PlotFrame& frame, LabelGlyphs& glyphs, int j)
{
    const double y = frame.cy - j * frame.s;
    FillTick(painter, frame, HorizontalStroke(frame.cx - tickReach, y, tickLength));
    FillLabel(painter, frame, glyphs, j, glyphs.Width(j), std::trunc(frame.cx + labelGap),
              std::trunc(y - glyphs.Height() * 0.5));
}

}  // namespace

void DrawTicks(QPainter& painter, const PlotFrame& frame)
{
    if (frame.s <= crowdedScale)
        return;
    // The bound comes from the plot width alone and serves both axes.
    const double bound = 2 * frame.w / frame.s;
    const int largest = int(std::ceil(bound)) - 1;  // the last k below the bound
    LabelGlyphs glyphs;
    const QRectF box = frame.dirty.boundingRect();
    const Span horizontal = OnHorizontalAxis(frame, glyphs, box, largest);
    const Span vertical = OnVerticalAxis(frame, glyphs, box, largest);
    // In the order of a plain paint, where antialiased edges of neighbours
    // may meet.
    const int last = std::max(horizontal.GreatestK(), vertical.GreatestK());
    glyphs.Expect(last);
    for (int k = std::min(horizontal.LeastK(), vertical.LeastK()); k <= last; ++k)
        for (const int j : {-k, k}) {
            if (horizontal.Holds(j))
                DrawOnHorizontalAxis(painter, frame, glyphs, j);
            if (vertical.Holds(j))
                DrawOnVerticalAxis(painter, frame, glyphs, j);
        }
}

// What the frame's tricks buy, each timed beside the plain way in turns inside
// one benchmark, after both ways are checked to give the same pixels (else
// the benchmark reports an error):
// - BM_Labels: labels filled from LabelGlyphs' prepared outlines, against a
//   plain addText each, with a whole paint of «x» and the floor of the labels,
//   their outlines made before the turn and only filled, timed in the same
//   turns;
// - BM_TickVisits: DrawTicks, which visits only the ticks that can reach the
//   dirty region, against visiting every tick and asking the font for the
//   label height at each, for a caret's blink and for a whole paint;
// - BM_StrokesAsFills: the axes and ticks filled as the rectangles their
//   strokes cover, against stroking them with FramePen;
// - BM_AxesUnblended: DrawAxes, which fills the axes without antialiasing on
//   a painter of whole device pixels, against the same fills antialiased.
#include <benchmark/benchmark.h>

#include <cmath>  // std::trunc
#include <vector>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "clock.h"
#include "graph/axes.h"
#include "graph/labelglyphs.h"
#include "graph/paint.h"
#include "graph/pen.h"
#include "graph/plotframe.h"
#include "graph/ticks.h"
#include "tests/fieldheight.h"

namespace {

struct Place {
    int label;
    double left;
    double top;
};

// The labels of a paint that reach the canvas, where the ticks put them.
std::vector<Place> Places(const PlotFrame& frame)
{
    LabelGlyphs glyphs;
    std::vector<Place> places;
    const auto add = [&](int label, double left, double top) {
        const QRectF cell(left, top, glyphs.Width(label), glyphs.Height());
        const double o = labelOverhang;
        if (frame.canvas.intersects(cell.adjusted(-o, -o, o, o)))
            places.push_back({label, left, top});
    };
    for (int k = 1; 2 * frame.w / frame.s > k; ++k)
        for (const int j : {-k, k}) {
            const double x = frame.cx + j * frame.s;
            const double y = frame.cy - j * frame.s;
            add(j, std::trunc(x - glyphs.Width(j) * 0.5), std::trunc(frame.cy + labelGap));
            add(j, std::trunc(frame.cx + labelGap), std::trunc(y - glyphs.Height() * 0.5));
        }
    return places;
}

void GlyphLabels(QPainter& painter, const std::vector<Place>& places)
{
    LabelGlyphs glyphs;
    for (const Place& p : places)
        painter.fillPath(glyphs.Outline(p.label, p.left, p.top), QColor(axisColour));
}

void PlainLabels(QPainter& painter, const std::vector<Place>& places)
{
    const QFont font = LabelFont();
    const double ascent = QFontMetricsF(font).ascent();
    for (const Place& p : places) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addText(p.left, p.top + ascent, font, QString::number(p.label));
        painter.fillPath(path, QColor(axisColour));
    }
}

// The time that draw takes on canvas, cleared to white first, in plot
// coordinates and clipped to the frame's dirty region. Qt draws as it is
// asked, so what lies in the painter's end is the same for both ways.
template <typename Draw>
Clock::duration Timed(QImage& canvas, const PlotFrame& frame, Draw draw)
{
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, fieldHeight);
    painter.setClipRegion(frame.dirty);
    const auto start = Clock::now();
    draw(painter);
    return Clock::now() - start;
}

Clock::duration TimedPaint(QImage& canvas)
{
    const auto start = Clock::now();
    QPainter painter(&canvas);
    Paint(painter, MakePlotFrame(canvas.size(), fieldHeight), "x");
    painter.end();
    return Clock::now() - start;
}

PlotFrame WholeFrame(QSize size)
{
    return MakePlotFrame(size, fieldHeight, QRect(QPoint(0, 0), size));
}

// Times the two ways in turns, with beside run after each turn, and reports
// the milliseconds of each way, named; false, with the benchmark stopped,
// when their pixels differ.
template <typename Ours, typename Plain, typename Beside>
bool SideBySide(benchmark::State& state, QSize size, const PlotFrame& frame, Ours ours,
                Plain plain, Beside beside, const char* oursName, const char* plainName)
{
    QImage a(size, QImage::Format_RGB32);
    QImage b(size, QImage::Format_RGB32);
    Timed(a, frame, ours);
    Timed(b, frame, plain);
    if (a != b) {
        state.SkipWithError("the two ways give different pixels");
        return false;
    }
    Clock::duration oursTotal{}, plainTotal{};
    for (auto _ : state) {
        oursTotal += Timed(a, frame, ours);
        plainTotal += Timed(b, frame, plain);
        beside();
    }
    state.counters[oursName] = MillisecondsEach(Seconds(oursTotal), state.iterations());
    state.counters[plainName] = MillisecondsEach(Seconds(plainTotal), state.iterations());
    state.counters["ratio"] = Seconds(plainTotal) / Seconds(oursTotal);
    return true;
}

void BM_Labels(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const PlotFrame frame = WholeFrame(size);
    const std::vector<Place> places = Places(frame);
    QImage canvas(size, QImage::Format_RGB32);
    const auto glyphs = [&](QPainter& painter) { GlyphLabels(painter, places); };
    const auto plain = [&](QPainter& painter) { PlainLabels(painter, places); };
    std::vector<QPainterPath> outlines;
    LabelGlyphs prepared;
    for (const Place& p : places)
        outlines.push_back(prepared.Outline(p.label, p.left, p.top));
    Clock::duration paint{}, floor{};
    const auto paintWhole = [&] {
        paint += TimedPaint(canvas);
        floor += Timed(canvas, frame, [&](QPainter& painter) {
            for (const QPainterPath& outline : outlines)
                painter.fillPath(outline, QColor(axisColour));
        });
    };
    if (!SideBySide(state, size, frame, glyphs, plain, paintWhole, "glyphs_ms", "addText_ms"))
        return;
    state.counters["labels"] = double(places.size());
    state.counters["paint_ms"] = MillisecondsEach(Seconds(paint), state.iterations());
    state.counters["labels_floor_ms"] = MillisecondsEach(Seconds(floor), state.iterations());
}

// Every tick and label visited, each label's height asked of the font.
void EveryTick(QPainter& painter, const PlotFrame& frame)
{
    if (frame.s <= crowdedScale)
        return;
    LabelGlyphs glyphs;
    const QFontMetricsF metrics(LabelFont());
    const auto height = [&] { return metrics.ascent() + metrics.descent(); };
    for (int k = 1; 2 * frame.w / frame.s > k; ++k)
        for (const int j : {-k, k}) {
            const double width = glyphs.Width(j);
            const double x = frame.cx + j * frame.s;
            const QRectF down = VerticalStroke(x, frame.cy - tickReach, tickLength);
            if (frame.Shows(down, tickOverhang))
                painter.fillRect(down, QColor(axisColour));
            const double left = std::trunc(x - width * 0.5);
            const double top = std::trunc(frame.cy + labelGap);
            if (frame.Shows(QRectF(left, top, width, height()), labelOverhang))
                painter.fillPath(glyphs.Outline(j, left, top), QColor(axisColour));
            const double y = frame.cy - j * frame.s;
            const QRectF across = HorizontalStroke(frame.cx - tickReach, y, tickLength);
            if (frame.Shows(across, tickOverhang))
                painter.fillRect(across, QColor(axisColour));
            const double right = std::trunc(frame.cx + labelGap);
            const double upper = std::trunc(y - height() * 0.5);
            if (frame.Shows(QRectF(right, upper, width, height()), labelOverhang))
                painter.fillPath(glyphs.Outline(j, right, upper), QColor(axisColour));
        }
}

// range(2) is 1 for a caret's blink, a few pixels under the field at the
// centre, and 0 for a whole paint.
void BM_TickVisits(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const QRegion dirty = state.range(2) ? QRegion(size.width() / 2, 4, 10, 15)
                                         : QRegion(QRect(QPoint(0, 0), size));
    const PlotFrame frame = MakePlotFrame(size, fieldHeight, dirty);
    SideBySide(
        state, size, frame, [&](QPainter& painter) { DrawTicks(painter, frame); },
        [&](QPainter& painter) { EveryTick(painter, frame); }, [] {}, "visited_ms", "every_ms");
}

void StrokedFrame(QPainter& painter, const PlotFrame& frame)
{
    const QPen pen = FramePen();
    const auto stroke = [&](QPointF from, QPointF to) {
        QPainterPath path;
        path.moveTo(from);
        path.lineTo(to);
        painter.strokePath(path, pen);
    };
    stroke({0, frame.cy}, {double(frame.w), frame.cy});
    stroke({frame.cx, 0}, {frame.cx, double(frame.h)});
    for (int k = 1; 2 * frame.w / frame.s > k; ++k)
        for (const int j : {-k, k}) {
            const double x = frame.cx + j * frame.s;
            if (frame.canvas.contains(QPointF(x, frame.cy)))
                stroke({x, frame.cy - tickReach}, {x, frame.cy + tickReach});
            const double y = frame.cy - j * frame.s;
            if (frame.canvas.contains(QPointF(frame.cx, y)))
                stroke({frame.cx - tickReach, y}, {frame.cx + tickReach, y});
        }
}

void FilledFrame(QPainter& painter, const PlotFrame& frame)
{
    DrawAxes(painter, frame);
    for (int k = 1; 2 * frame.w / frame.s > k; ++k)
        for (const int j : {-k, k}) {
            const double x = frame.cx + j * frame.s;
            if (frame.canvas.contains(QPointF(x, frame.cy)))
                painter.fillRect(VerticalStroke(x, frame.cy - tickReach, tickLength),
                                 QColor(axisColour));
            const double y = frame.cy - j * frame.s;
            if (frame.canvas.contains(QPointF(frame.cx, y)))
                painter.fillRect(HorizontalStroke(frame.cx - tickReach, y, tickLength),
                                 QColor(axisColour));
        }
}

void BM_StrokesAsFills(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const PlotFrame frame = WholeFrame(size);
    SideBySide(
        state, size, frame, [&](QPainter& painter) { FilledFrame(painter, frame); },
        [&](QPainter& painter) { StrokedFrame(painter, frame); }, [] {}, "fills_ms", "strokes_ms");
}

void BlendedAxes(QPainter& painter, const PlotFrame& frame)
{
    const QColor colour(axisColour);
    painter.fillRect(HorizontalStroke(0, frame.cy, frame.w), colour);
    painter.fillRect(VerticalStroke(frame.cx, 0, frame.h), colour);
}

void BM_AxesUnblended(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const PlotFrame frame = WholeFrame(size);
    SideBySide(
        state, size, frame, [&](QPainter& painter) { DrawAxes(painter, frame); },
        [&](QPainter& painter) { BlendedAxes(painter, frame); }, [] {}, "unblended_ms",
        "blended_ms");
}

}  // namespace

BENCHMARK(BM_Labels)->Args({1000, 520})->Args({1920, 1080})->Args({3840, 2160});
BENCHMARK(BM_TickVisits)
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 1})
    ->Args({1000, 520, 0})
    ->Args({1920, 1080, 0})
    ->Args({3840, 2160, 0});
BENCHMARK(BM_StrokesAsFills)->Args({1000, 520})->Args({1920, 1080})->Args({3840, 2160});
BENCHMARK(BM_AxesUnblended)->Args({1000, 520})->Args({1920, 1080})->Args({3840, 2160});

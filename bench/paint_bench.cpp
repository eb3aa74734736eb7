// A whole paint beside filling the same canvas white, in turns inside one
// benchmark, so that paint/fill compares them under the same load.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "clock.h"
#include "graph/paint.h"
#include "graph/curvepen.h"
#include "graph/plotframe.h"
#include "graph/strokeoutline.h"
#include "recorder.h"
#include "tests/fieldheight.h"

namespace {

// 200 characters, with every function of the language.
const char* const longText =
    "sin x*cos(x/2) + sin(3*x)/2 - cos(5*x)/4 + ln(abs(x)+1)/4 + sqrt(abs(x))/8 - atan x/3 "
    "+ x^2/100 - x^3/1000 + e^(-x*x)*(1 + tan(x/10))/2 + log(1+abs x)/5 + asin(sin x)/10 "
    "+ acos(cos x)/10 + log2 pi - 2";

// What every paint does first: a painter on the canvas, cleared to white.
void Fill(QImage& canvas)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(canvas.rect(), Qt::white);
}

void PaintWhole(QImage& canvas, const char* text)
{
    QPainter painter(&canvas);
    Paint(painter, MakePlotFrame(canvas.size(), fieldHeight), text);
}

// Total seconds of the two halves of a side-by-side benchmark.
struct Halves {
    double timed = 0;
    double beside = 0;
};

// Runs beside and then timed, in turns; timed is what the benchmark reports.
template <typename Timed, typename Beside>
Halves InTurns(benchmark::State& state, Timed timed, Beside beside)
{
    Clock::duration timedTotal{}, besideTotal{};
    for (auto _ : state) {
        const auto start = Clock::now();
        beside();
        const auto between = Clock::now();
        timed();
        const auto end = Clock::now();
        besideTotal += between - start;
        timedTotal += end - between;
        state.SetIterationTime(Seconds(end - between));
    }
    return {Seconds(timedTotal), Seconds(besideTotal)};
}

void BM_Paint(benchmark::State& state, const char* text)
{
    QImage canvas(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
    const Halves halves =
        InTurns(state, [&] { PaintWhole(canvas, text); }, [&] { Fill(canvas); });
    state.counters["paint/fill"] = halves.timed / halves.beside;
    state.counters["fill_ms"] = MillisecondsEach(halves.beside, state.iterations());
}

std::string Repeat(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// One level past the nesting bound, the two deepest shapes.
const std::string tooDeepParentheses = Repeat("(", 1001);
const std::string tooDeepSines = Repeat("sin ", 1000) + "x";

// The caret's blink: a few pixels under the field, beside a whole paint of
// the same text, in turns.
void BM_CaretBlink(benchmark::State& state, const char* text)
{
    QImage canvas(1920, 1080, QImage::Format_RGB32);
    const QRegion caret(960, 4, 10, 15);
    const auto blink = [&] {
        QPainter painter(&canvas);
        painter.setClipRegion(caret);
        Paint(painter, MakePlotFrame(canvas.size(), fieldHeight, caret), text);
    };
    const Halves halves = InTurns(state, blink, [&] { PaintWhole(canvas, text); });
    state.counters["blink/whole"] = halves.timed / halves.beside;
}

// A paint on a 3840x2160 device canvas at device pixel ratio r, laid out in
// logical pixels as a scaled screen's backing store is, beside a paint of
// the same device canvas at ratio 1, in turns.
void BM_Ratio(benchmark::State& state, const char* text)
{
    // In hundredths, a small integer: exact as a double.
    const double ratio = static_cast<double>(state.range(0)) / 100.0;
    QImage one(3840, 2160, QImage::Format_RGB32);
    QImage scaled(3840, 2160, QImage::Format_RGB32);
    scaled.setDevicePixelRatio(ratio);
    const QSize logical = (QSizeF(scaled.size()) / ratio).toSize();
    const auto paintScaled = [&] {
        QPainter painter(&scaled);
        Paint(painter, MakePlotFrame(logical, fieldHeight), text);
    };
    const Halves halves = InTurns(state, paintScaled, [&] { PaintWhole(one, text); });
    state.counters["r/1"] = halves.timed / halves.beside;
    state.counters["ratio1_ms"] = MillisecondsEach(halves.beside, state.iterations());
}

void Ratios(benchmark::internal::Benchmark* b)
{
    b->Arg(125)->Arg(150)->Arg(200)->Arg(300);
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// What a whole paint of text at the canvas's size draws, as elements made
// beforehand: rectangles, label outlines and the curve's polylines.
std::vector<Element> Record(QSize canvas, const char* text)
{
    Recorder recorder(canvas);
    QPainter painter(&recorder);
    Paint(painter, MakePlotFrame(canvas, fieldHeight), text);
    painter.end();
    return recorder.Elements();
}

// The floor: the same pixels drawn from the elements of a recorded paint,
// with nothing evaluated, laid out or made. Paint/floor is what the paint
// spends on deciding what to draw.
void BM_Floor(benchmark::State& state, const char* text)
{
    QImage canvas(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
    QImage floor(canvas.size(), QImage::Format_RGB32);
    const std::vector<Element> elements = Record(canvas.size(), text);
    const auto replay = [&] {
        QPainter painter(&floor);
        Replay(painter, elements);
    };
    PaintWhole(canvas, text);
    replay();
    if (canvas != floor) {
        state.SkipWithError("the recorded elements give other pixels than the paint");
        return;
    }
    const Halves halves = InTurns(state, [&] { PaintWhole(canvas, text); }, replay);
    state.counters["paint/floor"] = halves.timed / halves.beside;
    state.counters["floor_ms"] = MillisecondsEach(halves.beside, state.iterations());
}

// The unbroken runs of the curve of a paint of text, in plot coordinates.
std::vector<QPolygonF> CurveRuns(QSize canvas, const char* text)
{
    std::vector<QPolygonF> runs;
    for (const Element& e : Record(canvas, text))
        if (e.kind == Element::Kind::polyline)
            runs.push_back(e.polyline);
    return runs;
}

// The plain way to draw the runs: one path of a moveTo and a lineTo per
// vertex, and one stroke.
void StrokeAsOnePath(QPainter& painter, const std::vector<QPolygonF>& runs)
{
    QPainterPath path;
    for (const QPolygonF& run : runs) {
        path.moveTo(run.first());
        for (int i = 1; i < run.size(); ++i)
            path.lineTo(run[i]);
    }
    painter.strokePath(path, curvePen.ToQPen());
}

// Draws the runs in plot coordinates, the way given. Drawn again over the
// same picture, they cost what they cost on white.
template <typename Draw>
void DrawRuns(QImage& canvas, const std::vector<QPolygonF>& runs, Draw draw)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, fieldHeight);
    draw(painter, runs);
}

// Two ways of drawing the runs of text's curve on a 1920x1080 layout at ratio
// (a 1920x1080 canvas times ratio), in turns; timed is what the benchmark
// reports, and the counters are each way's time per drawing.
template <typename Timed, typename Beside>
void RunsBothWays(benchmark::State& state, const char* text, double ratio, Timed timed,
                  Beside beside, bool samePixels)
{
    const std::vector<QPolygonF> runs = CurveRuns({1920, 1080}, text);
    QImage first(QSize(1920, 1080) * ratio, QImage::Format_RGB32);
    first.setDevicePixelRatio(ratio);
    first.fill(Qt::white);
    QImage second = first;
    DrawRuns(first, runs, timed);
    DrawRuns(second, runs, beside);
    if (samePixels && first != second) {
        state.SkipWithError("the two ways give different pixels");
        return;
    }
    const Halves halves = InTurns(
        state, [&] { DrawRuns(first, runs, timed); }, [&] { DrawRuns(second, runs, beside); });
    state.counters["timed_ms"] = MillisecondsEach(halves.timed, state.iterations());
    state.counters["beside_ms"] = MillisecondsEach(halves.beside, state.iterations());
}

// Each run of the curve drawn with one drawPolyline, as DrawCurve does at
// ratio 1, beside the plain path of a lineTo per vertex; both must give the
// same pixels.
void BM_CurveRuns(benchmark::State& state, const char* text)
{
    const auto byPolylines = [](QPainter& painter, const std::vector<QPolygonF>& runs) {
        painter.setPen(curvePen.ToQPen());
        for (const QPolygonF& run : runs)
            painter.drawPolyline(run);
    };
    RunsBothWays(state, text, 1, byPolylines, StrokeAsOnePath, true);
}

// The curve at ratio 2 on a 3840x2160 canvas: filled by FillStrokeOutline as
// DrawCurve does, beside Qt's stroke of the same runs.
void BM_ScaledCurve(benchmark::State& state, const char* text)
{
    const auto byOutline = [](QPainter& painter, const std::vector<QPolygonF>& runs) {
        StrokeOutline outline(painter, curvePen);
        for (const QPolygonF& run : runs)
            outline.Add(run.constData(), int(run.size()));
        outline.Finish();
    };
    RunsBothWays(state, text, 2, byOutline, StrokeAsOnePath, false);
}

void Drawings(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

void FloorSizes(benchmark::internal::Benchmark* b)
{
    b->Args({1920, 1080})->Args({3840, 2160});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Args({1000, 520})->Args({1920, 1080})->Args({3840, 2160});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Paint, sin_cos, "sin x + cos(2*x)/2")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Paint, x, "x")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Paint, empty, "")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Paint, long_200, longText)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Paint, tan, "tan x")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Paint, typing, "sin x + cos(2*")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Paint, unknown_name, "sinx + 1")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Paint, too_deep_parentheses, tooDeepParentheses.c_str())->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Paint, too_deep_sines, tooDeepSines.c_str())->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CaretBlink, x, "x")->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Ratio, tan_x_squared, "tan(x*x)")->Apply(Ratios);
BENCHMARK_CAPTURE(BM_Ratio, tan, "tan x")->Apply(Ratios);
BENCHMARK_CAPTURE(BM_Ratio, reciprocal, "1/x")->Apply(Ratios);
BENCHMARK_CAPTURE(BM_Ratio, sin_cos, "sin x + cos(2*x)/2")->Apply(Ratios);
BENCHMARK_CAPTURE(BM_Ratio, parabola, "x^2/10")->Apply(Ratios);
BENCHMARK_CAPTURE(BM_Ratio, x, "x")->Apply(Ratios);
// A bend at every vertex.
BENCHMARK_CAPTURE(BM_Ratio, sin_10x, "sin(10*x)")->Apply(Ratios);
BENCHMARK_CAPTURE(BM_Ratio, empty, "")->Apply(Ratios);

BENCHMARK_CAPTURE(BM_Floor, sin_cos, "sin x + cos(2*x)/2")->Apply(FloorSizes);
BENCHMARK_CAPTURE(BM_Floor, tan, "tan x")->Apply(FloorSizes);
BENCHMARK_CAPTURE(BM_Floor, x, "x")->Apply(FloorSizes);
BENCHMARK_CAPTURE(BM_Floor, empty, "")->Apply(FloorSizes);
BENCHMARK_CAPTURE(BM_Floor, typing, "sin x + cos(2*")->Apply(FloorSizes);

BENCHMARK_CAPTURE(BM_CurveRuns, sin_cos, "sin x + cos(2*x)/2")->Apply(Drawings);
BENCHMARK_CAPTURE(BM_CurveRuns, tan, "tan x")->Apply(Drawings);
BENCHMARK_CAPTURE(BM_CurveRuns, gaps, "sqrt(sin(3*x))")->Apply(Drawings);

BENCHMARK_CAPTURE(BM_ScaledCurve, sin_cos, "sin x + cos(2*x)/2")->Apply(Drawings);
BENCHMARK_CAPTURE(BM_ScaledCurve, tan, "tan x")->Apply(Drawings);
// Qt's stroke of this one is by far the slowest: two turns are enough.
BENCHMARK_CAPTURE(BM_ScaledCurve, tan_x_squared, "tan(x*x)")->Apply(Drawings)->Iterations(2);

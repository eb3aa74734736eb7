// A whole paint beside filling the same canvas white, in turns inside one
// benchmark, so that paint/fill compares them under the same load.
#include <benchmark/benchmark.h>

#include <string>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "clock.h"
#include "graph/paint.h"

namespace {

constexpr int fieldHeight = 23;

// 200 characters, with every function of the language.
const char* const longText =
    "sin x*cos(x/2) + sin(3*x)/2 - cos(5*x)/4 + ln(abs(x)+1)/4 + sqrt(abs(x))/8 - atan x/3 "
    "+ x^2/100 - x^3/1000 + e^(-x*x)*(1 + tan(x/10))/2 + log(1+abs x)/5 + asin(sin x)/10 "
    "+ acos(cos x)/10 - 0.5 + pi/10";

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
    Paint(painter, canvas.size(), fieldHeight, text);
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
    state.counters["fill_ms"] = 1e3 * halves.beside / state.iterations();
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
        Paint(painter, canvas.size(), fieldHeight, text, caret);
    };
    const Halves halves = InTurns(state, blink, [&] { PaintWhole(canvas, text); });
    state.counters["blink/whole"] = halves.timed / halves.beside;
}

// A paint on a 3840x2160 device canvas at device pixel ratio r, laid out in
// logical pixels as a scaled screen's backing store is, beside a paint of
// the same device canvas at ratio 1, in turns.
void BM_Ratio(benchmark::State& state, const char* text)
{
    const double ratio = state.range(0) / 100.0;
    QImage one(3840, 2160, QImage::Format_RGB32);
    QImage scaled(3840, 2160, QImage::Format_RGB32);
    scaled.setDevicePixelRatio(ratio);
    const QSize logical = (QSizeF(scaled.size()) / ratio).toSize();
    const auto paintScaled = [&] {
        QPainter painter(&scaled);
        Paint(painter, logical, fieldHeight, text);
    };
    const Halves halves = InTurns(state, paintScaled, [&] { PaintWhole(one, text); });
    state.counters["r/1"] = halves.timed / halves.beside;
    state.counters["ratio1_ms"] = 1e3 * halves.beside / state.iterations();
}

void Ratios(benchmark::internal::Benchmark* b)
{
    b->Arg(125)->Arg(150)->Arg(200)->Arg(300);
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
BENCHMARK_CAPTURE(BM_Ratio, empty, "")->Apply(Ratios);

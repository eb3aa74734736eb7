// A whole paint beside filling the same canvas white, in turns inside one
// benchmark, so that paint/fill compares them under the same load.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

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

void BM_Paint(benchmark::State& state, const char* text)
{
    QImage canvas(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
    Clock::duration paint{}, fill{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Fill(canvas);
        const auto filled = Clock::now();
        PaintWhole(canvas, text);
        const auto painted = Clock::now();
        fill += filled - start;
        paint += painted - filled;
        state.SetIterationTime(Seconds(painted - filled));
    }
    state.counters["paint/fill"] = Seconds(paint) / Seconds(fill);
    state.counters["fill_ms"] = 1e3 * Seconds(fill) / state.iterations();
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

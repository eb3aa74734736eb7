// Evaluate beside the same formula written in C++, over the 2,000 values of x
// that a plot of -10..10 samples.
#include <benchmark/benchmark.h>

#include <cmath>

#include "expr/evaluate.h"

namespace {

constexpr int samples = 2000;

double Abscissa(int i)
{
    return -10.0 + 20.0 * i / samples;
}

void BM_EvaluateSinCos(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < samples; ++i)
            benchmark::DoNotOptimize(Evaluate("sin x + cos(2*x)/2", Abscissa(i)));
    state.SetItemsProcessed(state.iterations() * samples);
}
BENCHMARK(BM_EvaluateSinCos);

void BM_NativeSinCos(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < samples; ++i) {
            const double x = Abscissa(i);
            benchmark::DoNotOptimize(std::sin(x) + std::cos(2 * x) / 2);
        }
    state.SetItemsProcessed(state.iterations() * samples);
}
BENCHMARK(BM_NativeSinCos);

}  // namespace

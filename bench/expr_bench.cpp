// Evaluate beside the same formula written in C++, over the 2,000 values of x
// that a plot of -10..10 samples. Both run in turns inside one benchmark, so
// the ratio compares them under the same load of the machine.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "clock.h"
#include "expr/evaluate.h"
#include "expr/nametable.h"

namespace {

using Native = double (*)(double);

constexpr int samples = 2000;
constexpr double e = 2.718281828459045;
constexpr double pi = 3.141592653589793;

double Abscissa(int i)
{
    return -10.0 + 20.0 * i / samples;
}

const char* const longPiece = "sin x + cos(2*x)/2 + ";
constexpr int longRepeats = 100000 / 21;

const std::string& LongText()
{
    static const std::string text = [] {
        std::string t;
        for (int i = 0; i < longRepeats; ++i)
            t += longPiece;
        return t + "0";
    }();
    return text;
}

// x inside the most parentheses that parse.
std::string DeepText()
{
    return std::string(999, '(') + "x" + std::string(999, ')');
}

double NativeX(double x)
{
    return x;
}

double NativeSinCos(double x)
{
    return std::sin(x) + std::cos(2 * x) / 2;
}

// The evaluator raises to a power with pow, and so does this.
double NativeCubic(double x)
{
    return std::pow(x, 3) - 2 * std::pow(x, 2) + x - 1;
}

double NativeNumbers(double x)
{
    return std::pow(x, 3) - 20 * std::pow(x, 2) + 15 * x - 100;
}

double NativeRoots(double x)
{
    return std::sqrt(std::fabs(x)) * std::log(std::fabs(x) + 1) + std::atan(x) / pi;
}

const char* const manyNames =
    "sin x * cos(x/2) + sqrt(abs x + 1) / (1 + x^2) - ln(abs x + e) * atan(x / pi)"
    " + log2(x^2 + 1) - tan(x / 10)^2 + asin(x / 20) * acos(-x / 20) + log(2 + cos x)"
    " - x / 4 + abs(x - pi)^0.5";

double NativeManyNames(double x)
{
    return std::sin(x) * std::cos(x / 2) + std::sqrt(std::fabs(x) + 1) / (1 + std::pow(x, 2))
        - std::log(std::fabs(x) + e) * std::atan(x / pi) + std::log2(std::pow(x, 2) + 1)
        - std::pow(std::tan(x / 10), 2) + std::asin(x / 20) * std::acos(-x / 20)
        + std::log(2 + std::cos(x)) - x / 4 + std::pow(std::fabs(x - pi), 0.5);
}

// The long text of the paint benchmark, where a plot is bound by Evaluate.
const char* const everyFunction =
    "sin x*cos(x/2) + sin(3*x)/2 - cos(5*x)/4 + ln(abs(x)+1)/4 + sqrt(abs(x))/8 - atan x/3 "
    "+ x^2/100 - x^3/1000 + e^(-x*x)*(1 + tan(x/10))/2 + log(1+abs x)/5 + asin(sin x)/10 "
    "+ acos(cos x)/10 + log2 pi - 2";

double NativeEveryFunction(double x)
{
    return std::sin(x) * std::cos(x / 2) + std::sin(3 * x) / 2 - std::cos(5 * x) / 4
        + std::log(std::fabs(x) + 1) / 4 + std::sqrt(std::fabs(x)) / 8 - std::atan(x) / 3
        + std::pow(x, 2) / 100 - std::pow(x, 3) / 1000
        + std::pow(e, -x * x) * (1 + std::tan(x / 10)) / 2 + std::log(1 + std::fabs(x)) / 5
        + std::asin(std::sin(x)) / 10 + std::acos(std::cos(x)) / 10 + std::log2(pi) - 2;
}

double NativeLong(double x)
{
    double v = 0;
    for (int i = 0; i < longRepeats; ++i) {
        // Keeps the compiler from computing sin x once for all the terms.
        benchmark::DoNotOptimize(x);
        v = v + std::sin(x);
        v = v + std::cos(2 * x) / 2;
    }
    return v + 0;
}

bool SameValues(const char* text, Native native)
{
    for (int i = 0; i < samples; ++i) {
        const double value = Evaluate(text, Abscissa(i));
        if (!IsNull(value) && value != native(Abscissa(i)))
            return false;
    }
    return true;
}

struct Turns {
    Clock::duration first{};
    Clock::duration second{};
};

// Both functions over every sample, in turns, for as long as the state runs.
template <class First, class Second>
Turns InTurns(benchmark::State& state, First first, Second second)
{
    Turns turns;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < samples; ++i)
            benchmark::DoNotOptimize(first(Abscissa(i)));
        const auto middle = Clock::now();
        for (int i = 0; i < samples; ++i)
            benchmark::DoNotOptimize(second(Abscissa(i)));
        turns.second += Clock::now() - middle;
        turns.first += middle - start;
    }
    return turns;
}

void BM_Formula(benchmark::State& state, const std::string& text, Native native)
{
    if (!SameValues(text.c_str(), native)) {
        state.SkipWithError("Evaluate and the native formula disagree");
        return;
    }
    const Turns turns = InTurns(
        state, [&](double x) { return Evaluate(text.c_str(), x); }, native);
    const double calls = static_cast<double>(state.iterations()) * samples;
    state.counters["Evaluate_ns"] = Seconds(turns.first) * 1e9 / calls;
    state.counters["native_ns"] = Seconds(turns.second) * 1e9 / calls;
    state.counters["ratio"] = Seconds(turns.first) / Seconds(turns.second);
    state.counters["chars"] = static_cast<double>(text.size());
}

// A text that fails, as one does while it is typed, beside the same text
// finished: what the error costs.
void BM_FailedParse(benchmark::State& state, const char* failing, const char* finished)
{
    const Turns turns = InTurns(
        state, [&](double x) { return Evaluate(failing, x); },
        [&](double x) { return Evaluate(finished, x); });
    const double calls = static_cast<double>(state.iterations()) * samples;
    state.counters["failed_ns"] = Seconds(turns.first) * 1e9 / calls;
    state.counters["finished_ns"] = Seconds(turns.second) * 1e9 / calls;
    state.counters["ratio"] = Seconds(turns.first) / Seconds(turns.second);
}

// The names of a text as the tokenizer packs them, in the order they stand.
std::vector<std::uint64_t> PackedNames(const char* text)
{
    std::vector<std::uint64_t> ids;
    for (const char* p = text; *p != '\0';) {
        if (byteclass::IsIdStart(*p)) {
            const PackedName name = PackName(p);
            ids.push_back(name.id);
            p = name.end;
        } else {
            ++p;
        }
    }
    return ids;
}

// BM_NameLookup times the lookup, the same code for any reader, in a table of
// a reader of its own: with the evaluator's, this file would hold copies of
// its entries, and the linker, which keeps the first copy it meets, would
// give them to BM_Formula in place of the program's own.
struct LookupReader {
    double X() const { return 0.0; }
    double Argument() const { return 0.0; }
};

constexpr std::array<std::uint64_t, std::size(nametable::names<LookupReader>)> MakeIds()
{
    std::array<std::uint64_t, std::size(nametable::names<LookupReader>)> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = PackName(nametable::names<LookupReader>[i].text).id;
    return ids;
}

// What the hashed lookup is measured against: the packed names, in turn.
nametable::Callable<LookupReader> Scan(std::uint64_t id)
{
    static constexpr auto ids = MakeIds();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id)
            return nametable::names<LookupReader>[i].call;
    return nullptr;
}

// The names of many_names, looked up by the hash and by a scan in turns.
void BM_NameLookup(benchmark::State& state)
{
    const std::vector<std::uint64_t> ids = PackedNames(manyNames);
    Clock::duration hashed{};
    Clock::duration scanned{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const std::uint64_t id : ids)
            benchmark::DoNotOptimize(nametable::Find<LookupReader>(id));
        const auto middle = Clock::now();
        for (const std::uint64_t id : ids)
            benchmark::DoNotOptimize(Scan(id));
        scanned += Clock::now() - middle;
        hashed += middle - start;
    }
    const double lookups = static_cast<double>(state.iterations()) * static_cast<double>(ids.size());
    state.counters["hashed_ns"] = Seconds(hashed) * 1e9 / lookups;
    state.counters["scanned_ns"] = Seconds(scanned) * 1e9 / lookups;
    state.counters["ratio"] = Seconds(hashed) / Seconds(scanned);
}

BENCHMARK(BM_NameLookup);
BENCHMARK_CAPTURE(BM_Formula, x, std::string("x"), NativeX);
BENCHMARK_CAPTURE(BM_Formula, sin_cos, std::string("sin x + cos(2*x)/2"), NativeSinCos);
BENCHMARK_CAPTURE(BM_Formula, cubic, std::string("x^3 - 2*x^2 + x - 1"), NativeCubic);
BENCHMARK_CAPTURE(BM_Formula, numbers, std::string("x^3 - 20*x^2 + 15*x - 100"), NativeNumbers);
BENCHMARK_CAPTURE(BM_Formula, sqrt_ln_atan,
                  std::string("sqrt(abs x) * ln(abs x + 1) + atan x / pi"), NativeRoots);
BENCHMARK_CAPTURE(BM_Formula, many_names, std::string(manyNames), NativeManyNames);
BENCHMARK_CAPTURE(BM_Formula, every_function, std::string(everyFunction), NativeEveryFunction);
BENCHMARK_CAPTURE(BM_Formula, long_100k, LongText(), NativeLong);
BENCHMARK_CAPTURE(BM_Formula, deep_999, DeepText(), NativeX);
BENCHMARK_CAPTURE(BM_FailedParse, sin, "sin", "sin x");
BENCHMARK_CAPTURE(BM_FailedParse, power, "x^", "x^2");
BENCHMARK_CAPTURE(BM_FailedParse, parenthesis, "sqrt(abs x", "sqrt(abs x)");

}  // namespace

#include "differential.h"

#include <cmath>   // std::isnan
#include <cstdio>  // std::snprintf
#include <cstring>
#include <limits>
#include <string>

#include "expr/evaluate.h"
#include "expr/expressionevaluator.h"
#include "reference.h"

namespace {

// Signed zeros, a value past the accepted range, an infinity and a NaN: every
// bit counts.
const double abscissas[] = {0.0, -0.0, -2.5, 0.1, 1e250, std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Of two NaNs, which one a sum or a product keeps depends on the order in
// which the compiler puts the operands, and differs between builds of the
// same code; Evaluate makes every NaN Null. So for Sum any NaN matches any
// NaN, and every other value must match to the bit.
bool SameValue(double a, double b)
{
    return SameBits(a, b) || (std::isnan(a) && std::isnan(b));
}

std::string At(const std::string& what, double x)
{
    char abscissa[32];
    std::snprintf(abscissa, sizeof abscissa, "%.17g", x);
    return what + " at x = " + abscissa;
}

reference::Outcome RunSum(const char* text, double x)
{
    ExpressionEvaluator evaluator;
    evaluator.x = x;
    evaluator.SetText(text);
    reference::Outcome outcome;
    try {
        outcome.value = evaluator.Sum();
    } catch (const CParser::Error& error) {
        outcome.failed = true;
        outcome.error = error.what();
    }
    outcome.cursor = static_cast<std::size_t>(evaluator.cursor - text);
    outcome.lineStart = static_cast<std::size_t>(evaluator.lineStart - text);
    outcome.line = evaluator.line;
    outcome.sourceName = evaluator.sourceName;
    return outcome;
}

// parses: what Parses says of the text, which must hold at every x.
std::string SumDifference(const char* text, double x, bool parses)
{
    const reference::Outcome want = reference::RunSum(text, x);
    const reference::Outcome got = RunSum(text, x);
    if (got.failed == parses)
        return At(parses ? "Sum failed where Parses said yes" : "Sum parsed where Parses said no", x);
    if (got.failed != want.failed)
        return At(want.failed ? "Sum did not fail" : "Sum failed", x);
    if (!want.failed && !SameValue(got.value, want.value))
        return At("the bits of Sum", x);
    if (got.error != want.error)
        return At("the error text " + got.error + " for " + want.error, x);
    if (got.cursor != want.cursor || got.lineStart != want.lineStart)
        return At("cursor or lineStart", x);
    if (got.line != want.line || got.sourceName != want.sourceName)
        return At("line or sourceName", x);
    return "";
}

// parses: what Parses says of the text, which must hold at every x.
std::string DifferenceAt(const char* text, double x, bool parses)
{
    const double value = Evaluate(text, x);
    if (value != Null && !(value >= -1e200 && value < 1e200))
        return At("Evaluate neither Null nor in [-1e200, 1e200)", x);
    if (!SameBits(value, reference::Evaluate(text, x)))
        return At("the bits of Evaluate", x);
    return SumDifference(text, x, parses);
}

}  // namespace

std::string DifferenceFromReference(const char* text)
{
    const bool parses = Parses(text);
    for (const double x : abscissas) {
        const std::string difference = DifferenceAt(text, x, parses);
        if (!difference.empty())
            return difference;
    }
    return "";
}

std::string DifferenceFromReference(const char* text, double x)
{
    return DifferenceAt(text, x, Parses(text));
}

// Arbitrary bytes as an expression: Evaluate must answer exactly Null or a
// value in [-1e200, 1e200), and never crash; whether the text parses must not
// depend on x, since the curve asks Parses once instead of every column.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "expr/evaluate.h"
#include "expr/expressionevaluator.h"

namespace {

const double abscissas[] = {0.0, -0.0, -2.5, 1.0, 1e100, -1e300,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};

bool ParsesAt(const char* text, double x)
{
    ExpressionEvaluator evaluator;
    evaluator.x = x;
    evaluator.SetText(text);
    try {
        evaluator.Sum();
    } catch (const CParser::Error&) {
        return false;
    }
    return true;
}

void CheckResultsInRange(const char* text)
{
    for (const double x : abscissas) {
        const double r = Evaluate(text, x);
        if (r != Null && !(r >= -1e200 && r < 1e200))
            std::abort();
    }
}

void CheckParseIgnoresX(const char* text)
{
    const bool parses = Parses(text);
    for (const double x : abscissas) {
        if (ParsesAt(text, x) != parses)
            std::abort();
        if (!parses && Evaluate(text, x) != Null)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A NUL inside the input simply ends the text early.
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckResultsInRange(text.c_str());
    CheckParseIgnoresX(text.c_str());
    return 0;
}

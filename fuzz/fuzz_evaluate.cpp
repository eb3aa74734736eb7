// Arbitrary bytes as an expression: Evaluate must answer exactly Null or a
// value in [-1e200, 1e200), never crash, and give the bits of the reference
// evaluator; whether the text parses must not depend on x, since the curve
// asks Parses once instead of at every column.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "differential.h"
#include "expr/evaluate.h"
#include "expr/expressionevaluator.h"

namespace {

const double abscissas[] = {0.0, -0.0, -2.5, 1e100, std::numeric_limits<double>::infinity(),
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

// Every result is Null or in range, and the parse fails at every x or at none.
void CheckResultsAndParse(const char* text)
{
    const bool parses = Parses(text);
    for (const double x : abscissas) {
        const double r = Evaluate(text, x);
        if (r != Null && !(r >= -1e200 && r < 1e200))
            std::abort();
        if (ParsesAt(text, x) != parses || (!parses && r != Null))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A NUL inside the input simply ends the text early.
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckResultsAndParse(text.c_str());
    CompareWithReference(text.c_str());
    return 0;
}

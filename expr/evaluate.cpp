#include "evaluate.h"

#include "expressionevaluator.h"

namespace {

// The value of the whole text at x, or false when it does not parse.
bool Compute(const char* text, double x, double& value)
{
    ExpressionEvaluator evaluator;
    evaluator.x = x;
    evaluator.SetText(text);
    try {
        value = evaluator.Sum();
    } catch (const CParser::Error&) {
        return false;
    }
    return true;
}

}  // namespace

double Evaluate(const char* text, double x)
{
    double r;
    if (!Compute(text, x, r))
        return Null;
    return r >= -1e200 && r < 1e200 ? r : Null;
}

bool Parses(const char* text)
{
    double ignored;
    return Compute(text, 0.0, ignored);
}

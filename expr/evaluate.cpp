#include "evaluate.h"

#include "expressionevaluator.h"

namespace {

// The value of the whole text at x; CParser::Error when it does not parse.
inline double SumOf(const char* text, double x)
{
    ExpressionEvaluator evaluator;
    evaluator.x = x;
    evaluator.SetText(text);
    return evaluator.Sum();
}

}  // namespace

double Evaluate(const char* text, double x)
{
    double r;
    try {
        r = SumOf(text, x);
    } catch (const CParser::Error&) {
        return Null;
    }
    return r >= -1e200 && r < 1e200 ? r : Null;
}

bool Parses(const char* text)
{
    try {
        SumOf(text, 0.0);
    } catch (const CParser::Error&) {
        return false;
    }
    return true;
}

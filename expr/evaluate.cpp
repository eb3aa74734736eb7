#include "evaluate.h"

#include "expressionevaluator.h"

double Evaluate(const char* text, double x)
{
    ExpressionEvaluator evaluator;
    evaluator.x = x;
    evaluator.SetText(text);
    double r;
    try {
        r = evaluator.Sum();
    } catch (const CParser::Error&) {
        return Null;
    }
    return r >= -1e200 && r < 1e200 ? r : Null;
}

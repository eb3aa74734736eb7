// The evaluator's rules, Sum to Factor, which look names up in the name
// table. The table reads the evaluator through its Reader, so the rules stand
// in a unit of their own above both.
#include "expressionevaluator.h"

#include <cfloat>  // FLT_EVAL_METHOD
#include <cmath>   // std::pow

#include "nametable.h"

// Every value must have the same bits on every platform and in the reference.
static_assert(FLT_EVAL_METHOD == 0, "each operation must round to double, with no wider intermediates");

// Sum's loop holds Product, Power and Factor, which GCC does not take in by
// itself: a leaf operand then costs no call, a name one (BM_Formula).
#if defined(__GNUC__)
#define GRAMMAR_LEVEL __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#define GRAMMAR_LEVEL __forceinline
#else
#define GRAMMAR_LEVEL inline
#endif

// Sum = Product { ("+" | "-") Product }
double ExpressionEvaluator::Sum()
{
    double v = Product();
    while (const char op = TakeEither('+', '-')) {
        const double w = Product();
        v = op == '+' ? v + w : v - w;
    }
    return v;
}

// Product = Power { ("*" | "/") Power }
GRAMMAR_LEVEL double ExpressionEvaluator::Product()
{
    double v = Power();
    while (const char op = TakeEither('*', '/')) {
        const double w = Power();
        v = op == '*' ? v * w : v / w;
    }
    return v;
}

// Power = Factor { "^" Factor }, left to right: 2^3^2 is 64. Most operands
// have no "^" after them, and the hint lays that way out straight (BM_Formula).
GRAMMAR_LEVEL double ExpressionEvaluator::Power()
{
    double v = Factor();
    while (EXPR_UNLIKELY(TakeChar('^')))
        v = std::pow(v, Factor());
    return v;
}

// Factor = "-" Factor | function Factor | constant | "(" Sum ")" | number
// Each alternative starts with its own byte, so the commonest come first: the
// leaves x and a lone digit, then a name of nametable.h. A function reads its
// argument as "-" does, through Reader::Argument.
GRAMMAR_LEVEL double ExpressionEvaluator::Factor()
{
    double v;
    if (TakeLeaf(v))
        return v;
    if (AtId()) {
        const nametable::Callable call = TakeName(nametable::Find);
        // The misspelling is the system's own text: leave it as it stands.
        if (call == nullptr)
            Fail("Unrecongnized identifier");
        return call(Reader(this));
    }
    if (TakeChar('(')) {
        v = Deeper([this] { return Sum(); });
        ExpectChar(')');
        return v;
    }
    if (TakeChar('-'))
        return -Reader(this).Argument();
    return TakeNumber();
}

double ExpressionEvaluator::FactorCall()
{
    return Factor();
}

#include "expressionevaluator.h"

#include <cmath>  // std::pow

#include "nametable.h"

namespace {

// Each "(", unary "-" and function name nests one Factor deeper. At 999
// levels, the deepest that parses, the deepest shape in a release build is
// «((( ... x»: 112 bytes a level, 110 KB. In the AddressSanitizer debug build
// it is a chain of function names («abs abs ... x»): 400 bytes a level,
// 390 KB. Both stay well inside the 1 MB that the smallest main-thread stacks
// give, and far deeper than anything a person types.
constexpr int maxDepth = 1000;

}  // namespace

// Called just before a Factor starts inside another (from InnerFactor, and
// after a parenthesis), with nothing read in between: the failure has the
// position that the inner Factor would give it.
void ExpressionEvaluator::Deepen()
{
    if (++depth == maxDepth)
        Fail("nesting is too deep");
}

// Product and Power are inline so that Sum's loop can hold them: where the
// compiler takes them in, an operand costs one call, to Factor, instead of
// three. That saves 8 to 9% of the instructions of an Evaluate (callgrind:
// 790 against 866 for «sin x + cos(2*x)/2», 1142 against 1250 for
// «sqrt(abs x) * ln(abs x + 1) + atan x / pi»); the BM_Formula benchmarks of
// bench/expr_bench.cpp time it.

// Sum = Product { ("+" | "-") Product }
double ExpressionEvaluator::Sum()
{
    double v = Product();
    for (;;) {
        if (TakeChar('+'))
            v = v + Product();
        else if (TakeChar('-'))
            v = v - Product();
        else
            return v;
    }
}

// Product = Power { ("*" | "/") Power }
inline double ExpressionEvaluator::Product()
{
    double v = Power();
    for (;;) {
        if (TakeChar('*'))
            v = v * Power();
        else if (TakeChar('/'))
            v = v / Power();
        else
            return v;
    }
}

// Power = Factor { "^" Factor }, left to right: 2^3^2 is 64.
inline double ExpressionEvaluator::Power()
{
    double v = Factor();
    while (TakeChar('^'))
        v = std::pow(v, Factor());
    return v;
}

// Factor = "-" Factor | function Factor | constant | "(" Sum ")" | number
// function and constant: a name of the table in nametable.h. A function name
// alone («sin») has no value: its Factor then fails to find a number.
// The alternatives begin with different bytes, so the most common, a name, is
// tried first. A function name reads its own argument through InnerFactor,
// so that a name, like a number, ends Factor in a tail call.
double ExpressionEvaluator::Factor()
{
    if (AtId()) {
        const nametable::Callable call = nametable::Find(TakeShortId());
        // The misspelling is the system's own text: leave it as it stands.
        if (call == nullptr)
            Fail("Unrecongnized identifier");
        return call(Reader(this));
    }
    if (TakeChar('-'))
        return -InnerFactor();
    if (TakeChar('(')) {
        Deepen();
        const double v = Sum();
        --depth;
        ExpectChar(')');
        return v;
    }
    return TakeNumber();
}

double ExpressionEvaluator::InnerFactor()
{
    Deepen();
    const double v = Factor();
    --depth;
    return v;
}

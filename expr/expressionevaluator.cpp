#include "expressionevaluator.h"

#include "nametable.h"

namespace {

// Each "(", unary "-" and function name nests one Factor deeper. At 1000
// levels the deepest shapes ("sin sin ...", "((...") take under 200 KB of
// stack in a release build and under 400 KB with AddressSanitizer's padded
// frames: well inside the 1 MB that the smallest main-thread stacks give, and
// far deeper than anything a person types.
constexpr int maxDepth = 1000;

}  // namespace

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

// Factor = "-" Factor | name [Factor] | "(" Sum ")" | number
// The alternatives begin with different bytes, so the most common, a name, is
// tried first.
double ExpressionEvaluator::Factor()
{
    if (++depth > maxDepth)
        Fail("nesting is too deep");
    double v;
    if (AtId())
        v = Name();
    else if (TakeChar('-'))
        v = -Factor();
    else if (TakeChar('(')) {
        v = Sum();
        ExpectChar(')');
    } else
        v = TakeNumber();
    --depth;
    return v;
}

// A function name reads its own argument through Factor.
double ExpressionEvaluator::Name()
{
    static const NameTable names;
    const NameTable::Callable call = names.Find(TakeShortId());
    if (call == nullptr)
        Fail("Unrecongnized identifier");
    return call(this);
}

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
// tried first. A function name reads its own argument through Factor.
double ExpressionEvaluator::Factor()
{
    if (++depth > maxDepth)
        Fail("nesting is too deep");
    double v;
    if (AtId()) {
        const std::uint32_t id = TakeShortId();
        // Past the one-time check of the table, an opaque call, only id is
        // still needed: nothing read before it has to be read again.
        static const NameTable names;
        const NameTable::Callable call = names.Find(id);
        if (call == nullptr)
            Fail("Unrecongnized identifier");
        v = call(this);
    } else if (TakeChar('-'))
        v = -Factor();
    else if (TakeChar('(')) {
        v = Sum();
        ExpectChar(')');
    } else
        v = TakeNumber();
    --depth;
    return v;
}

#include "expressionevaluator.h"

#include <cmath>  // std::pow

#include "nametable.h"

// Sum's loop holds Product, Power and the in-place part of Factor only where
// the compiler takes them in, which GCC does not do by itself for all three.
#if defined(__GNUC__)
#define GRAMMAR_LEVEL __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#define GRAMMAR_LEVEL __forceinline
#else
#define GRAMMAR_LEVEL inline
#endif

// Called just before a Factor starts inside another (from InnerFactor, and
// after a parenthesis), with nothing read in between: the failure has the
// position that the inner Factor would give it.
void ExpressionEvaluator::Deepen()
{
    if (++depth == maxDepth)
        Fail("nesting is too deep");
}

// Product, Power and the common Factors are inline so that Sum's loop holds
// them: an operand that is a leaf costs no call at all, and one that is a name
// one call, to its entry. Each loop has a single operand call site, so the
// code is inlined once. Against the three out of line, that saves 18 to 19%
// of the instructions of an Evaluate (callgrind: 589 against 724 for
// «sin x + cos(2*x)/2», 857 against 1049 for «sqrt(abs x) * ln(abs x + 1) +
// atan x / pi»), and 10 to 11% against plain `inline`, which GCC leaves out
// (655, 964); the BM_Formula benchmarks of bench/expr_bench.cpp time it.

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
// have no "^" after them, so its test is laid out to fall through when it
// fails. An exponent that is a leaf («x^2») is read in place rather than by
// a call of Factor: Evaluate/native 6 to 12% lower for «x^3 - 2*x^2 + x - 1»
// and 7 to 9% lower for «x^3 - 20*x^2 + 15*x - 100», timed side by side
// (BM_Formula in bench/expr_bench.cpp).
GRAMMAR_LEVEL double ExpressionEvaluator::Power()
{
    double v = FactorInPlace();
    while (EXPR_UNLIKELY(TakeChar('^'))) {
        double w;
        if (!TakeLeaf(w))
            w = Factor();
        v = std::pow(v, w);
    }
    return v;
}

// Factor = "-" Factor | function Factor | constant | "(" Sum ")" | number
// function and constant: a name of the table in nametable.h. A function name
// alone («sin») has no value: its Factor then fails to find a number.
double ExpressionEvaluator::Factor()
{
    return FactorInPlace();
}

// Factor's common cases, read where they stand: x, and a digit that no other
// byte of a number follows, give what the name and the number would; then a
// name. The alternatives begin with different bytes.
GRAMMAR_LEVEL double ExpressionEvaluator::FactorInPlace()
{
    double v;
    if (TakeLeaf(v))
        return v;
    if (AtId()) {
        const std::uint32_t id = TakeShortId();
        const nametable::Entry& entry = nametable::SlotOf(id);
        // The misspelling is the system's own text: leave it as it stands.
        if (EXPR_UNLIKELY(entry.id != id))
            Fail("Unrecongnized identifier");
        return entry.call(Reader(this));
    }
    return FactorRest();
}

// A number that starts with a digit ahead of unary minus: 1% fewer
// instructions for «x^3 - 20*x^2 + 15*x - 100» (callgrind: 842 against 848)
// than the order of the grammar rule; BM_Formula/numbers in
// bench/expr_bench.cpp times it.
double ExpressionEvaluator::FactorRest()
{
    if (*cursor == '(')
        return Parenthesis();
    if (byteclass::IsDigit(*cursor))
        return TakeNumber();
    if (TakeChar('-'))
        return -InnerFactor();
    return TakeNumber();
}

// Out of line and reached by a jump, so that no FactorRest frame stands
// between two Sums: an error inside parentheses unwinds through one small
// frame a level instead of a large one, 7% fewer instructions for a failed
// «(((x» (callgrind: 36,393 against 39,189) and 13% for 1,000 «(» (6.27
// against 7.21 million), and 1% fewer for «x^3 - 20*x^2 + 15*x - 100» (842
// against 848); BM_FailedParse/parenthesis in bench/expr_bench.cpp times it.
double ExpressionEvaluator::Parenthesis()
{
    TakeChar('(');
    Deepen();
    const double v = Sum();
    --depth;
    ExpectChar(')');
    return v;
}

// A parenthesis, the most common argument, is read right here rather than
// by a Factor that finds it: the same two levels, one call less. The rest go
// to the out-of-line Factor, not its inline part. Taken into its callers, so
// that an error unwinds through a frame less: 6 to 7% fewer instructions for a
// failed «sin» and «(((x» (callgrind: 27,432 against 29,338 and 38,737 against
// 41,317) and 3% more for a success (858 against 844 for «sqrt(abs x) *
// ln(abs x + 1) + atan x / pi»); BM_FailedParse and BM_Formula in
// bench/expr_bench.cpp time it.
GRAMMAR_LEVEL double ExpressionEvaluator::InnerFactor()
{
    Deepen();
    if (TakeChar('(')) {
        Deepen();
        const double v = Sum();
        depth -= 2;
        ExpectChar(')');
        return v;
    }
    const double v = Factor();
    --depth;
    return v;
}

// A parenthesis, the most common argument after a leaf, is counted as its two
// levels at once, ahead of InnerFactor.
double ExpressionEvaluator::ArgumentRest()
{
    if (depth < maxDepth - 2 && TakeChar('(')) {
        depth += 2;
        const double v = Sum();
        depth -= 2;
        ExpectChar(')');
        return v;
    }
    return InnerFactor();
}

// The expression evaluator: a recursive-descent parser that computes while it
// reads, loosest binding first: Sum, Product, Power, Factor.
#pragma once

#include "cparser.h"

struct ExpressionEvaluator : CParser {
    double Sum();

    double x = 0.0;

    // All that an entry of the name table is handed: the abscissa, and its
    // argument read one level deeper. An entry cannot reach Factor or Sum, so
    // none can read its argument around the nesting bound.
    class Reader {
    public:
        explicit Reader(ExpressionEvaluator* evaluator) : evaluator(evaluator) {}
        double X() const { return evaluator->x; }
        double Argument() const { return evaluator->Argument(); }

    private:
        ExpressionEvaluator* evaluator;
    };

private:
    double Product();
    double Power();
    double Factor();
    // Factor in two parts: the common cases inline, the others out of line.
    double FactorInPlace();
    double FactorRest();
    double Parenthesis();
    // The Factor that a unary "-" or a function name reads: one level deeper.
    double InnerFactor();
    double Argument();
    double ArgumentRest();
    bool TakeLeaf(double& v);
    void Deepen();

    // Against runaway nesting: the Factors now running around the current one.
    // It changes and is checked only where a Factor nests another, so that a
    // number or a constant, most Factors, never touches it: 5 to 9% fewer
    // instructions per Evaluate than a count in every Factor (callgrind: 589
    // against 620 for «sin x + cos(2*x)/2», 642 against 706 for
    // «x^3 - 2*x^2 + x - 1»; BM_Formula in bench/expr_bench.cpp times it).
    int depth = 0;
    // Each "(", unary "-" and function name nests one Factor deeper; this many
    // levels do not parse. At 999 levels, the deepest that parses, the deepest
    // shape is «2^(2^( ... x», a Power and a Sum in every level: 128 bytes a
    // level, 136 KB, in a release build and 880 bytes, 887 KB, in the
    // AddressSanitizer debug build. «((( ... x» takes 128 and 672 bytes a
    // level, function names («abs abs ...») 80 and 593, unary minus 80 and
    // 288. All stay inside the 1 MB that the smallest main-thread stacks give,
    // and far deeper than anything a person types.
    static constexpr int maxDepth = 1000;
};

// A leaf, read where it stands: an x that no other identifier byte follows,
// or a digit that no other byte of a number follows, which give what the name
// and the number would; taken with the blanks after it.
inline bool ExpressionEvaluator::TakeLeaf(double& v)
{
    const char c = *cursor;
    if (c == 'x' && !byteclass::IsIdByte(cursor[1]))
        v = x;
    else if (byteclass::IsDigit(c) && !byteclass::Is(cursor[1], byteclass::numberPart))
        v = c - '0';
    else
        return false;
    ++cursor;
    SkipBlanks();
    return true;
}

// A function's argument: InnerFactor, with its two most common shapes read in
// the table entry itself while the bound is two levels away: a leaf, tested
// first and on the straight path, then in ArgumentRest a parenthesis. That
// spares the entry a call and a frame for most arguments. Split so, the
// compiler lays each entry out with the leaf falling straight through, which
// one test for both shapes did not give: Evaluate/native 4.16 against 4.24
// for «sqrt(abs x) * ln(abs x + 1) + atan x / pi» and 3.51 against 3.65 for
// the long text of every function, timed side by side. The compiler takes
// ArgumentRest into the entries; forced out of line, it was 2 to 4% slower
// (BM_Formula in bench/expr_bench.cpp times it).
inline double ExpressionEvaluator::Argument()
{
    double v;
    if (EXPR_LIKELY(depth < maxDepth - 2) && TakeLeaf(v))
        return v;
    return ArgumentRest();
}

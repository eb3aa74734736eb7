// The expression evaluator: a recursive-descent parser that computes while it
// reads, loosest binding first: Sum, Product, Power, Factor, whose rules are
// grammar.cpp's.
#pragma once

#include "cparser.h"

struct ExpressionEvaluator : CParser {
    double Sum();

    double x = 0.0;

    // All that an entry of the name table is handed: the abscissa, and its
    // argument, a Factor one level deeper.
    class Reader {
    public:
        explicit Reader(ExpressionEvaluator* owner) : evaluator(owner) {}
        double X() const { return evaluator->x; }
        double Argument() const;

    private:
        ExpressionEvaluator* evaluator;
    };

private:
    // What read gives, read one level deeper: after a "(", a unary "-" or a
    // function name, right where the inner Factor starts, so that a failure
    // has that Factor's position.
    template <class Read>
    double Deeper(Read read);

    double Product();
    double Power();
    double Factor();
    // Factor as a call, where a Factor nests another: Sum's loop takes Factor
    // in, and an inline function cannot take in itself.
    double FactorCall();
    bool TakeLeaf(double& v);

    // A Factor this deep does not parse: 999 parentheses around x do, 1,000
    // do not. Far deeper than anyone types, and even the deepest shape,
    // «2^(2^( ... x», stays inside a 1 MB stack in the sanitizer build.
    static constexpr int maxDepth = 1000;
    // How many more Factors may nest around the current one. Counted where a
    // Factor nests another, not in every Factor: a leaf never touches it; and
    // counted down, so that one instruction steps and tests it (BM_Formula).
    int levelsLeft = maxDepth;
};

template <class Read>
double ExpressionEvaluator::Deeper(Read read)
{
    if (--levelsLeft == 0)
        Fail("nesting is too deep");
    const double v = read();
    ++levelsLeft;
    return v;
}

// The Factor after a unary "-" or a function name.
inline double ExpressionEvaluator::Reader::Argument() const
{
    ExpressionEvaluator& e = *evaluator;
    return e.Deeper([&e] { return e.FactorCall(); });
}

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

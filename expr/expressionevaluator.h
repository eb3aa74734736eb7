// The expression evaluator: a recursive-descent parser that computes while it
// reads, loosest binding first: Sum, Product, Power, Factor. grammar.cpp holds
// the rules, with every alternative of a Factor and the helpers that read it.
#pragma once

#include "cparser.h"

struct ExpressionEvaluator : CParser {
    double Sum();

    double x = 0.0;

    // All that an entry of the name table is handed: the abscissa, and its
    // argument.
    class Reader {
    public:
        explicit Reader(ExpressionEvaluator* owner) : evaluator(owner) {}
        double X() const { return evaluator->x; }
        double Argument() const { return evaluator->Argument(); }

    private:
        ExpressionEvaluator* evaluator;
    };

private:
    // The rules and their helpers, all in grammar.cpp, which alone calls the
    // inline ones and takes them in.
    inline double Product();
    inline double Power();
    inline double Factor();
    inline bool TakeLeaf(double& v);
    double Negation();
    double Argument();
    double FactorCall();
    template <class Read>
    double Deeper(Read read);

    // A Factor this deep does not parse: 999 parentheses around x do, 1,000
    // do not. Far deeper than anyone types, and even the deepest shape,
    // «2^(2^( ... x», ends in Null, not in a stack overflow, in the sanitizer
    // build and on Windows, where DeepNesting runs it.
    static constexpr int maxDepth = 1000;
    // How many more Factors may nest around the current one. Counted where a
    // Factor nests another, not in every Factor: a leaf never touches it; and
    // counted down, so that one instruction steps and tests it (BM_Formula).
    int levelsLeft = maxDepth;
};

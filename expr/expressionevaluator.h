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
        double Argument() const { return evaluator->InnerFactor(); }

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
    // The Factor that a unary "-" or a function name reads: one level deeper.
    double InnerFactor();
    void Deepen();

    // Against runaway nesting: the Factors now running around the current one.
    // It changes and is checked only where a Factor nests another, so that a
    // number or a constant, most Factors, never touches it: 4 to 5% fewer
    // instructions per Evaluate than a count in every Factor (callgrind: 622
    // against 648 for «sin x + cos(2*x)/2», 639 against 672 for
    // «x^3 - 2*x^2 + x - 1»; BM_Formula in bench/expr_bench.cpp times it).
    int depth = 0;
};

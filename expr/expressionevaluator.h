// The expression evaluator: a recursive-descent parser that computes while it
// reads, loosest binding first: Sum, Product, Power, Factor.
#pragma once

#include <cmath>  // std::pow

#include "cparser.h"

struct ExpressionEvaluator : CParser {
    double Sum();
    double Product();
    double Power();
    double Factor();
    // The Factor that a unary "-" or a function name reads: one level deeper.
    double InnerFactor();

    double x = 0.0;

private:
    void Deepen();

    // Against runaway nesting: the Factors now running around the current one.
    // It changes and is checked only where a Factor nests another, so that a
    // number or a constant, most Factors, never touches it.
    int depth = 0;
};

// Product and Power are inline so that Sum's loop can hold them: where the
// compiler takes them in, an operand costs one call, to Factor, instead of three.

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

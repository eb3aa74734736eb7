// The expression evaluator: a recursive-descent parser that computes while it
// reads, loosest binding first: Sum, Product, Power, Factor.
#pragma once

#include "cparser.h"

struct ExpressionEvaluator : CParser {
    double Sum();
    double Product();
    double Power();
    double Factor();

    double x = 0.0;

private:
    double Name();

    int depth = 0;
};

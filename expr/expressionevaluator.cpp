#include "expressionevaluator.h"

#include <cmath>  // std::pow

#include "nametable.h"

namespace {

// Each "(", unary "-" and function name nests one Factor deeper; through a
// parenthesis that costs four stack frames (Factor, Sum, Product, Power).
// 1000 levels stay far below a 1 MB stack even with a sanitizer's enlarged
// frames, and no expression a person types comes near them.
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

// Product = Power { ("*" | "/") Power }
double ExpressionEvaluator::Product()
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
double ExpressionEvaluator::Power()
{
    double v = Factor();
    while (TakeChar('^'))
        v = std::pow(v, Factor());
    return v;
}

// Factor = "-" Factor | name [Factor] | "(" Sum ")" | number
double ExpressionEvaluator::Factor()
{
    if (++depth > maxDepth)
        Fail("nesting is too deep");
    double v;
    if (TakeChar('-'))
        v = -Factor();
    else if (AtId())
        v = Name();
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
    const std::string id = TakeId();
    const NameTable::Callable call = names.Find(id);
    if (call == nullptr)
        Fail("Unrecongnized identifier");
    return call(this);
}

#include "nametable.h"

#include <cmath>

#include "expressionevaluator.h"

NameTable::NameTable()
{
    using E = ExpressionEvaluator;
    Add("x", [](E* e) { return e->x; });
    Add("e", [](E*) { return 2.718281828459045; });
    Add("pi", [](E*) { return 3.141592653589793; });
    Add("ln", [](E* e) { return std::log(e->Factor()); });
    Add("abs", [](E* e) { return std::fabs(e->Factor()); });
    Add("sqrt", [](E* e) { return std::sqrt(e->Factor()); });
    Add("log", [](E* e) { return std::log(e->Factor()); });
    Add("log2", [](E* e) { return std::log2(e->Factor()); });
    Add("sin", [](E* e) { return std::sin(e->Factor()); });
    Add("cos", [](E* e) { return std::cos(e->Factor()); });
    Add("tan", [](E* e) { return std::tan(e->Factor()); });
    Add("asin", [](E* e) { return std::asin(e->Factor()); });
    Add("acos", [](E* e) { return std::acos(e->Factor()); });
    Add("atan", [](E* e) { return std::atan(e->Factor()); });
}

void NameTable::Add(std::string_view name, Callable call)
{
    unsigned i = Slot(KeyOf(name), name.size());
    while (slots[i].call != nullptr)
        i = (i + 1) % slots.size();
    slots[i] = {KeyOf(name), name.size(), call};
}

/*
 * Fills the table from packed names to callables; a function's callable calls back into the
 * evaluator's Factor, so it consumes its argument from the text as it runs.
 */
#include "nametable.h"

#include <cmath>

#include "expressionevaluator.h"

NameTable::NameTable()
{
    using E = ExpressionEvaluator;
    Add("x", [](E* e) { return e->x; });
    Add("e", [](E*) { return 2.718281828459045; });
    Add("pi", [](E*) { return 3.141592653589793; });
    // The argument is one Factor, so "ln x^2" is (ln x)^2.
    Add("ln", [](E* e) { return std::log(e->Factor()); });
    Add("abs", [](E* e) { return std::fabs(e->Factor()); });
    Add("sqrt", [](E* e) { return std::sqrt(e->Factor()); });
    // Natural logarithm, the same as ln, not base 10.
    Add("log", [](E* e) { return std::log(e->Factor()); });
    Add("log2", [](E* e) { return std::log2(e->Factor()); });
    Add("sin", [](E* e) { return std::sin(e->Factor()); });
    Add("cos", [](E* e) { return std::cos(e->Factor()); });
    Add("tan", [](E* e) { return std::tan(e->Factor()); });
    Add("asin", [](E* e) { return std::asin(e->Factor()); });
    Add("acos", [](E* e) { return std::acos(e->Factor()); });
    Add("atan", [](E* e) { return std::atan(e->Factor()); });
}

// Packs the name as CParser::TakeShortId does. The slot is free: Slot is a
// perfect hash of the names added here.
void NameTable::Add(std::string_view name, Callable call)
{
    std::uint32_t id = 0;
    // First byte highest: "ln" gives 0x6c6e. Four bytes fill the id; a fifth would push the first
    // out.
    for (const char c : name)
        id = id << 8 | static_cast<unsigned char>(c);
    slots[Slot(id)] = {id, call};
}

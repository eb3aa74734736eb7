// The names of the expression language: x, e, pi and eleven functions.
#pragma once

#include <array>
#include <string_view>

struct ExpressionEvaluator;

class NameTable {
public:
    // A function reads its argument from the evaluator; a constant reads nothing.
    using Callable = double (*)(ExpressionEvaluator*);

    NameTable();

    // Exact, case-sensitive match of the whole name; nullptr when absent.
    Callable Find(std::string_view name) const;

private:
    struct Entry {
        std::string_view name;
        Callable call = nullptr;
    };

    void Add(std::string_view name, Callable call);
    static unsigned Slot(std::string_view name);

    std::array<Entry, 32> slots{};
};

// The names of the expression language: x, e, pi and eleven functions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct ExpressionEvaluator;

class NameTable {
public:
    // A function reads its argument from the evaluator; a constant reads nothing.
    using Callable = double (*)(ExpressionEvaluator*);

    NameTable();

    // Exact, case-sensitive match of the whole name, given as
    // CParser::TakeShortId gives it; nullptr when absent.
    Callable Find(std::uint32_t id) const;

private:
    struct Entry {
        std::uint32_t id = 0;  // no name has 0
        Callable call = nullptr;
    };

    void Add(std::string_view name, Callable call);
    static unsigned Slot(std::uint32_t id);

    std::array<Entry, 32> slots{};
};

// Inline: the evaluator looks up every name it meets.
inline NameTable::Callable NameTable::Find(std::uint32_t id) const
{
    const Entry& entry = slots[Slot(id)];
    return entry.id == id ? entry.call : nullptr;
}

// Multiply and keep the top five bits: a perfect hash of the fourteen names,
// which this multiplier sends to fourteen different slots.
inline unsigned NameTable::Slot(std::uint32_t id)
{
    return (id * 0x1cfb10f7u) >> 27;
}

// The names of the expression language, x, e, pi and eleven functions, in a
// table that the compiler builds and checks.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "expressionevaluator.h"
#include "packedname.h"

namespace nametable {

// A function reads its argument from the evaluator; a constant reads nothing.
using Callable = double (*)(ExpressionEvaluator*);

struct Name {
    const char* text;
    Callable call;
};

using E = ExpressionEvaluator;
inline constexpr Name names[] = {
    {"x", [](E* e) { return e->x; }},
    {"e", [](E*) { return 2.718281828459045; }},
    {"pi", [](E*) { return 3.141592653589793; }},
    {"ln", [](E* e) { return std::log(e->InnerFactor()); }},
    {"abs", [](E* e) { return std::fabs(e->InnerFactor()); }},
    {"sqrt", [](E* e) { return std::sqrt(e->InnerFactor()); }},
    {"log", [](E* e) { return std::log(e->InnerFactor()); }},
    {"log2", [](E* e) { return std::log2(e->InnerFactor()); }},
    {"sin", [](E* e) { return std::sin(e->InnerFactor()); }},
    {"cos", [](E* e) { return std::cos(e->InnerFactor()); }},
    {"tan", [](E* e) { return std::tan(e->InnerFactor()); }},
    {"asin", [](E* e) { return std::asin(e->InnerFactor()); }},
    {"acos", [](E* e) { return std::acos(e->InnerFactor()); }},
    {"atan", [](E* e) { return std::atan(e->InnerFactor()); }},
};

// Multiply and keep the top bits: a perfect hash of the names above, as long
// as the check below holds.
constexpr int slotBits = 5;

constexpr unsigned Slot(std::uint32_t id)
{
    return (id * 0x1cfb10f7u) >> (32 - slotBits);
}

constexpr bool EveryNameHasASlotOfItsOwn()
{
    for (const Name& a : names) {
        if (PackName(a.text).id == 0)
            return false;
        for (const Name& b : names)
            if (&a != &b && Slot(PackName(a.text).id) == Slot(PackName(b.text).id))
                return false;
    }
    return true;
}
static_assert(EveryNameHasASlotOfItsOwn(),
              "a name longer than four bytes, or two names in one slot: change the hash");

struct Entry {
    std::uint32_t id = 0;  // no name packs to 0
    Callable call = nullptr;
};

constexpr std::array<Entry, 1 << slotBits> MakeSlots()
{
    std::array<Entry, 1 << slotBits> slots{};
    for (const Name& name : names)
        slots[Slot(PackName(name.text).id)] = {PackName(name.text).id, name.call};
    return slots;
}

inline constexpr std::array<Entry, 1 << slotBits> slots = MakeSlots();

// Exact, case-sensitive match of the whole name, as PackName packs it;
// nullptr when absent.
inline Callable Find(std::uint32_t id)
{
    const Entry& entry = slots[Slot(id)];
    return entry.id == id ? entry.call : nullptr;
}

}  // namespace nametable

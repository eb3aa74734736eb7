// The names of the expression language, in a table that the compiler builds
// and checks.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "expressionevaluator.h"
#include "packedname.h"

namespace nametable {

// A function reads its argument through the Reader; a constant reads nothing.
using Reader = ExpressionEvaluator::Reader;
using Callable = double (*)(Reader);

struct Name {
    const char* text;
    Callable call;
};

// Adding a name is one line here. The hash below adapts by itself, and the
// reference test fails until fuzz/reference.cpp, which computes every name
// its own way, knows it too. Users read the names in README.md (The
// expression language), packaging/funcgraph.1 and
// packaging/org.funcgraph.Funcgraph.metainfo.xml; tests/soak/steps types
// them, and the long text of bench/paint_bench.cpp holds every function.
inline constexpr Name names[] = {
    {"x", [](Reader r) { return r.X(); }},
    {"e", [](Reader) { return 2.718281828459045; }},
    {"pi", [](Reader) { return 3.141592653589793; }},
    {"ln", [](Reader r) { return std::log(r.Argument()); }},
    {"abs", [](Reader r) { return std::fabs(r.Argument()); }},
    {"sqrt", [](Reader r) { return std::sqrt(r.Argument()); }},
    {"log", [](Reader r) { return std::log(r.Argument()); }},
    {"log2", [](Reader r) { return std::log2(r.Argument()); }},
    {"sin", [](Reader r) { return std::sin(r.Argument()); }},
    {"cos", [](Reader r) { return std::cos(r.Argument()); }},
    {"tan", [](Reader r) { return std::tan(r.Argument()); }},
    {"asin", [](Reader r) { return std::asin(r.Argument()); }},
    {"acos", [](Reader r) { return std::acos(r.Argument()); }},
    {"atan", [](Reader r) { return std::atan(r.Argument()); }},
};

constexpr bool EveryNamePacks()
{
    for (const Name& name : names)
        if (PackName(name.text).id == 0)
            return false;
    return true;
}
static_assert(EveryNamePacks(), "a name longer than four bytes: the lookup packs at most four");

constexpr int slotBits = 5;

// Multiply and keep the top bits: a perfect hash of the names, for a
// multiplier that gives each name a slot of its own.
constexpr unsigned Slot(std::uint32_t id, std::uint32_t multiplier)
{
    return (id * multiplier) >> (32 - slotBits);
}

constexpr bool SeparatesTheNames(std::uint32_t multiplier)
{
    std::uint32_t taken = 0;
    for (const Name& name : names) {
        const std::uint32_t slot = 1u << Slot(PackName(name.text).id, multiplier);
        if ((taken & slot) != 0)
            return false;
        taken |= slot;
    }
    return true;
}

// Odd multipliers from a fixed pseudo-random sequence, first fit, so that the
// compiler finds one anew whenever the names change; 0 when none of them fits.
constexpr std::uint32_t FindMultiplier()
{
    std::uint32_t candidate = 0x9e3779b9u;
    for (int tries = 0; tries < 4096; ++tries) {
        if (SeparatesTheNames(candidate))
            return candidate;
        candidate = (candidate * 1664525u + 1013904223u) | 1u;
    }
    return 0;
}

inline constexpr std::uint32_t multiplier = FindMultiplier();
static_assert(multiplier != 0, "no multiplier gives every name a slot of its own: raise slotBits");

// An empty slot holds an id that no name packs to, not even a long one (0),
// so a matching id alone says that the slot holds that name, and the grammar
// tests nothing else: 1 to 2% fewer instructions per Evaluate with names than
// a test of the callable too (callgrind: 857 against 875 for «sqrt(abs x) *
// ln(abs x + 1) + atan x / pi», 5469 against 5525 for the long text of
// every function); BM_Formula in bench/expr_bench.cpp times it.
struct Entry {
    std::uint32_t id = 0xffffffffu;
    Callable call = nullptr;
};

constexpr std::array<Entry, 1 << slotBits> MakeSlots()
{
    std::array<Entry, 1 << slotBits> slots{};
    for (const Name& name : names)
        slots[Slot(PackName(name.text).id, multiplier)] = {PackName(name.text).id, name.call};
    return slots;
}

inline constexpr std::array<Entry, 1 << slotBits> slots = MakeSlots();

// Exact, case-sensitive match of the whole name, as PackName packs it;
// nullptr when absent. One slot instead of a scan of the names: 1.5 ns
// against 2.9 ns a lookup (BM_NameLookup in bench/expr_bench.cpp), 12 to 17%
// of the instructions of an Evaluate with names (callgrind: 857 against 1033
// for «sqrt(abs x) * ln(abs x + 1) + atan x / pi», 5469 against 6234 for the
// long text of every function).
inline const Entry& SlotOf(std::uint32_t id)
{
    return slots[Slot(id, multiplier)];
}

inline Callable Find(std::uint32_t id)
{
    const Entry& entry = SlotOf(id);
    return entry.id == id ? entry.call : nullptr;
}

}  // namespace nametable

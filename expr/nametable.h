// The names of the expression language, in a table that the compiler builds
// and checks.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "packedname.h"

// An entry reads its argument through the Reader it is handed: X() is the
// abscissa, Argument() the Factor after the name. The Reader's type is a
// parameter of the table, so that the table needs nothing of the grammar,
// which looks names up in it and hands them its Reader.
namespace nametable {

// A function reads its argument through the Reader; a constant reads nothing.
template <class Reader>
using Callable = double (*)(Reader);

template <class Reader>
struct Name {
    const char* text;
    Callable<Reader> call;
};

// Adding a name is one line here, for a name of up to eight bytes (a longer
// one needs a wider PackedName::id). The hash below adapts by itself;
// tests/expr/names_test.cpp fails until the name has its known value there
// and README.md, packaging/funcgraph.1 and the metainfo list it, and the
// reference test until reference/reference.cpp knows it. tests/soak/steps
// and the long texts of the benchmarks hold every function too: worth a look.
template <class Reader>
inline constexpr Name<Reader> names[] = {
    // Factor never reaches this entry: TakeLeaf reads every x first, as
    // the entry would. It keeps x among the names that the tests and the
    // lists of names read.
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

template <class Reader>
constexpr bool EveryNamePacks()
{
    for (const Name<Reader>& name : names<Reader>)
        if (PackName(name.text).id == 0)
            return false;
    return true;
}

constexpr int slotBits = 5;

// Multiply and keep the top bits: a perfect hash of the names, for a
// multiplier that gives each name a slot of its own.
constexpr unsigned Slot(std::uint64_t id, std::uint64_t multiplier)
{
    return static_cast<unsigned>((id * multiplier) >> (64 - slotBits));
}

template <class Reader>
constexpr bool SeparatesTheNames(std::uint64_t multiplier)
{
    std::uint64_t taken = 0;
    for (const Name<Reader>& name : names<Reader>) {
        const std::uint64_t slot = std::uint64_t{1} << Slot(PackName(name.text).id, multiplier);
        if ((taken & slot) != 0)
            return false;
        taken |= slot;
    }
    return true;
}

// Odd multipliers from a fixed pseudo-random sequence, first fit, so that the
// compiler finds one anew whenever the names change; 0 when none of them fits.
template <class Reader>
constexpr std::uint64_t FindMultiplier()
{
    std::uint64_t candidate = 0x9e3779b97f4a7c15u;
    for (int tries = 0; tries < 4096; ++tries) {
        if (SeparatesTheNames<Reader>(candidate))
            return candidate;
        candidate = (candidate * 6364136223846793005u + 1442695040888963407u) | 1u;
    }
    return 0;
}

template <class Reader>
inline constexpr std::uint64_t multiplier = FindMultiplier<Reader>();

// An empty slot holds an id that no name packs to, not even a long one (0),
// so a matching id alone says that the slot holds that name.
template <class Reader>
struct Entry {
    std::uint64_t id = ~std::uint64_t{0};
    Callable<Reader> call = nullptr;
};

template <class Reader>
constexpr std::array<Entry<Reader>, 1 << slotBits> MakeSlots()
{
    static_assert(EveryNamePacks<Reader>(), "a name longer than eight bytes: widen PackedName::id");
    static_assert(multiplier<Reader> != 0, "no multiplier gives every name a slot of its own: raise slotBits");
    std::array<Entry<Reader>, 1 << slotBits> slots{};
    for (const Name<Reader>& name : names<Reader>)
        slots[Slot(PackName(name.text).id, multiplier<Reader>)] = {PackName(name.text).id, name.call};
    return slots;
}

template <class Reader>
inline constexpr std::array<Entry<Reader>, 1 << slotBits> slots = MakeSlots<Reader>();

// The entry of a whole name, as PackName packs it, exact and case-sensitive;
// nullptr when absent. One slot, not a scan of the names (BM_NameLookup).
template <class Reader>
inline Callable<Reader> Find(std::uint64_t id)
{
    const Entry<Reader>& entry = slots<Reader>[Slot(id, multiplier<Reader>)];
    return entry.id == id ? entry.call : nullptr;
}

}  // namespace nametable

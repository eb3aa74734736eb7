// The names of the expression language: x, e, pi and eleven functions.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>  // std::memcpy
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
    // A name of up to 7 bytes as one integer: with its length, comparing two
    // names is comparing two integers.
    using Key = std::uint64_t;

    struct Entry {
        Key key = 0;
        std::size_t size = 0;
        Callable call = nullptr;
    };

    void Add(std::string_view name, Callable call);
    static Key KeyOf(std::string_view name);
    static unsigned Slot(Key key, std::size_t size);

    std::array<Entry, 32> slots{};
};

// Inline: the evaluator looks up every name it meets.
inline NameTable::Callable NameTable::Find(std::string_view name) const
{
    if (name.size() > 7)
        return nullptr;
    const Key key = KeyOf(name);
    for (unsigned i = Slot(key, name.size());; i = (i + 1) % slots.size()) {
        const Entry& entry = slots[i];
        if (entry.call == nullptr || (entry.key == key && entry.size == name.size()))
            return entry.call;
    }
}

// The first and the last bytes in two loads of fixed size, which together
// cover every byte of a name of 1 to 7 bytes.
inline NameTable::Key NameTable::KeyOf(std::string_view name)
{
    const char* p = name.data();
    const std::size_t size = name.size();
    if (size >= 4) {
        std::uint32_t head = 0;
        std::uint32_t tail = 0;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + size - 4, 4);
        return head | Key{tail} << 32;
    }
    if (size >= 2) {
        std::uint16_t head = 0;
        std::uint16_t tail = 0;
        std::memcpy(&head, p, 2);
        std::memcpy(&tail, p + size - 2, 2);
        return head | Key{tail} << 16;
    }
    return static_cast<unsigned char>(p[0]);
}

// Multiply and keep the top five bits. This multiplier sends the fourteen
// names to fourteen different slots, so a lookup compares one entry at most.
inline unsigned NameTable::Slot(Key key, std::size_t size)
{
    return static_cast<unsigned>(((key + size) * 0xb7970386fee29477u) >> 59);
}

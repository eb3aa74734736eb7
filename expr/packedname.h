// A name of up to four bytes as one integer, so that looking it up needs no
// string: the tokenizer packs what it reads, the name table what it holds.
#pragma once

#include <cstdint>
#include <string_view>

// The bytes of the name, the first highest, and 0 for a longer name. No
// identifier byte is NUL, so two different names of up to four bytes never
// give the same integer.
constexpr std::uint32_t PackedName(std::string_view name)
{
    if (name.size() > 4)
        return 0;
    std::uint32_t packed = 0;
    for (const char c : name)
        packed = packed << 8 | static_cast<unsigned char>(c);
    return packed;
}

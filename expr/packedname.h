// A name of up to eight bytes as one integer, so that looking it up needs no
// string (BM_Formula): the tokenizer packs what it reads, the name table what
// it holds.
#pragma once

#include <cstdint>

#include "byteclass.h"

struct PackedName {
    // The bytes of the name, the first highest, and 0 for a longer name. No
    // identifier byte is NUL, so two different names of up to eight bytes
    // never give the same integer.
    std::uint64_t id;
    const char* end;  // the first byte after the name
};

inline constexpr int longestPackedName = 8;

// Reads the name that starts at p, an identifier start.
constexpr PackedName PackName(const char* p)
{
    std::uint64_t bytes = static_cast<unsigned char>(*p);
    const char* end = p + 1;
    for (; byteclass::IsIdByte(*end); ++end)
        bytes = bytes << 8 | static_cast<unsigned char>(*end);
    return {end - p <= longestPackedName ? bytes : 0, end};
}

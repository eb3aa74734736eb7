// A name of up to four bytes as one integer, so that looking it up needs no
// string: the tokenizer packs what it reads, the name table what it holds.
#pragma once

#include <cstdint>

#include "byteclass.h"

struct PackedName {
    // The bytes of the name, the first highest, and 0 for a longer name. No
    // identifier byte is NUL, so two different names of up to four bytes
    // never give the same integer.
    std::uint32_t id;
    const char* end;  // the first byte after the name
};

// Reads the name that starts at p, an identifier start, in one pass: the
// tokenizer calls this for every name in the text.
constexpr PackedName PackName(const char* p)
{
    const char* start = p;
    std::uint32_t bytes = static_cast<unsigned char>(*p);
    while (byteclass::IsIdByte(*++p))
        bytes = bytes << 8 | static_cast<unsigned char>(*p);
    return {p - start <= 4 ? bytes : 0, p};
}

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

// Reads the name that starts at p, an identifier start. The tokenizer calls
// this for every name in the text, so the bytes that can pack are read in a
// loop of four steps, unrolled: 4% fewer instructions per Evaluate of
// «sqrt(abs x) * ln(abs x + 1) + atan x / pi» than a loop to the end of the
// name (callgrind: 857 against 896; BM_Formula/sqrt_ln_atan in
// bench/expr_bench.cpp times it).
constexpr PackedName PackName(const char* p)
{
    std::uint32_t bytes = static_cast<unsigned char>(p[0]);
#if defined(__GNUC__)
#pragma GCC unroll 4
#endif
    for (int n = 1; n <= 4; ++n) {
        if (!byteclass::IsIdByte(p[n]))
            return {bytes, p + n};
        bytes = bytes << 8 | static_cast<unsigned char>(p[n]);
    }
    const char* end = p + 4;
    while (byteclass::IsIdByte(*end))
        ++end;
    return {0, end};
}

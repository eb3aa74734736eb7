// Arbitrary bytes as an expression: Evaluate must answer exactly Null or a
// value in [-1e200, 1e200), never crash, and give the bits of the reference
// evaluator; whether the text parses must not depend on x, since the curve
// asks Parses once instead of at every column.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "reference/differential.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A NUL inside the input simply ends the text early.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string difference = DifferenceFromReference(text.c_str());
    if (!difference.empty()) {
        std::fprintf(stderr, "differs from the reference: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}

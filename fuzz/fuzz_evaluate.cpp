// Arbitrary bytes as an expression: Evaluate must answer exactly Null or a
// value in [-1e200, 1e200), and never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "differential.h"
#include "expr/evaluate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A NUL inside the input simply ends the text early.
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const double x : {0.0, -2.5, 1.0, 1e100}) {
        const double r = Evaluate(text.c_str(), x);
        if (r != Null && !(r >= -1e200 && r < 1e200))
            std::abort();
    }
    CompareWithReference(text.c_str());
    return 0;
}

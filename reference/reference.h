// A second evaluator of the expression language, written for plainness rather
// than speed, which the fuzz target holds the real one to: same bits, same
// error texts, same final positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace reference {

// What setting the text and running Sum leaves behind. Positions are offsets
// into the text.
struct Outcome {
    bool failed = false;
    double value = 0.0;  // Sum's result, when it did not fail
    std::string error;   // the composed error text, when it did
    std::size_t cursor = 0;
    std::size_t lineStart = 0;
    std::int32_t line = 0;
    std::string sourceName;
};

Outcome RunSum(const char* text, double x);

// Sum's result kept when it lies in [-1e200, 1e200), else Null (-1e308).
double Evaluate(const char* text, double x);

}  // namespace reference

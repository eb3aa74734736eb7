// The expression language's boundary: the value of a text at x, or Null.
#pragma once

// Stands for "no value"; every result below -1e307 is this one.
inline constexpr double Null = -1.0e308;

inline constexpr bool IsNull(double y)
{
    return y < -1e307;
}

// Never throws. The result lies in [-1e200, 1e200) or is exactly Null.
double Evaluate(const char* text, double x);

// Whether the text is an expression at all. No rule of the grammar reads a
// value to decide what to read next: each alternative is chosen by the byte
// under the cursor, the nesting bound counts calls, and a number's overflow
// depends on its digits alone. So a text either parses at every x or fails at
// every x, and where this is false Evaluate is Null whatever x is. Costs one
// evaluation.
bool Parses(const char* text);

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

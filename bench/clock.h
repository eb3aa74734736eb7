// The clock that times the two halves of a side-by-side benchmark.
#pragma once

#include <chrono>

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

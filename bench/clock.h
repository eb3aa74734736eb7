// The clock that times the two halves of a side-by-side benchmark.
#pragma once

#include <chrono>
#include <cstdint>

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Milliseconds per iteration. Iteration counts stay far below 2^53, up to
// which a double holds every integer, so the count converts exactly.
inline double MillisecondsEach(double seconds, std::int64_t iterations)
{
    return 1e3 * seconds / static_cast<double>(iterations);
}

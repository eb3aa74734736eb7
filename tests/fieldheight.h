// The field's content height in the pictures of the tests, the benchmarks and
// the paint's fuzzer.
#pragma once

// Any height serves, as long as the plot area starts below row 0.
inline constexpr int fieldHeight = 23;

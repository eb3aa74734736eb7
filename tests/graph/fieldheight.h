// The field's content height in the pictures of the tests and benchmarks.
#pragma once

// Any height serves, as long as the plot area starts below row 0.
inline constexpr int fieldHeight = 23;

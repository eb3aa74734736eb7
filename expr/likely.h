// Which way a test usually goes, for the compiler's layout of the code: the
// usual way falls straight through and the other one jumps. Only the speed
// depends on it, never a value. The evaluator runs at 4 to 5 instructions a
// cycle, where a jump taken costs more than the instructions saved elsewhere:
// the hints at the blank skipping, the depth, "^" and an unknown name, with
// -O3, give Evaluate/native 1.69 to 1.76 against 1.99 to 2.27 for «sin x +
// cos(2*x)/2», 4.18 to 4.25 against 4.67 to 4.89 for «sqrt(abs x) * ln(abs x
// + 1) + atan x / pi» and 3.62 to 3.65 against 3.97 to 4.13 for the long text
// of every function (BM_Formula in bench/expr_bench.cpp, both builds in turns).
#pragma once

#if defined(__GNUC__)
#define EXPR_LIKELY(condition) __builtin_expect(static_cast<bool>(condition), 1)
#define EXPR_UNLIKELY(condition) __builtin_expect(static_cast<bool>(condition), 0)
#else
#define EXPR_LIKELY(condition) (condition)
#define EXPR_UNLIKELY(condition) (condition)
#endif

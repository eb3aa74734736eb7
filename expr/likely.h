// Which way a test usually goes, for the compiler's layout of the code; only
// the speed depends on it. Kept only where BM_Formula shows what it buys.
#pragma once

#if defined(__GNUC__)
#define EXPR_LIKELY(condition) __builtin_expect(static_cast<bool>(condition), 1)
#define EXPR_UNLIKELY(condition) __builtin_expect(static_cast<bool>(condition), 0)
#else
#define EXPR_LIKELY(condition) (condition)
#define EXPR_UNLIKELY(condition) (condition)
#endif

// ENGINE_FOR_EACH(M, a, b, c) expands to M(a) M(b) M(c), for up to 80 arguments.
#pragma once

#define ENGINE_FOR_EACH(macro, ...) \
  __VA_OPT__(ENGINE_SCAN_64(ENGINE_FOR_EACH_STEP(macro, __VA_ARGS__)))

// A macro cannot call itself, so each step leaves a call that the next scan expands.
#define ENGINE_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENTHESES(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_STEP
#define ENGINE_PARENTHESES ()
#define ENGINE_SCAN_64(...) \
  ENGINE_SCAN_16(ENGINE_SCAN_16(ENGINE_SCAN_16(ENGINE_SCAN_16(__VA_ARGS__))))
#define ENGINE_SCAN_16(...) ENGINE_SCAN_4(ENGINE_SCAN_4(ENGINE_SCAN_4(ENGINE_SCAN_4(__VA_ARGS__))))
#define ENGINE_SCAN_4(...) ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(__VA_ARGS__))))
#define ENGINE_SCAN(...) __VA_ARGS__

#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_EXPANDED(a, b)
#define ENGINE_CONCAT_EXPANDED(a, b) a##b

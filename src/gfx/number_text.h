// Numbers as text without printf: the same bytes as snprintf's "%.Nf", made
// with integer arithmetic for the values a frame shows many of.
#pragma once

namespace gfx {

// The most decimals formatFixed works out itself; more go to snprintf.
constexpr int kFixedDecimals = 9;

// Writes what snprintf(out, size, "%.*f", decimals, value) writes, byte for
// byte, and returns what it returns (the length of the whole text, even when
// `size` cuts it). The exact binary value is rounded to nearest, ties to even,
// as the C library does in the default rounding mode; values of 10^(18 -
// decimals) or more, infinities and NaNs are left to snprintf.
int formatFixed(char* out, int size, double value, int decimals);

}  // namespace gfx

#include "gfx/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace gfx {

namespace {

// 10^0 to 10^18.
constexpr std::uint64_t kPow10[19] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000, 100000000000,
    1000000000000, 10000000000000, 100000000000000, 1000000000000000, 10000000000000000, 100000000000000000,
    1000000000000000000};

// 10^(18 - decimals): below it |value| * 10^decimals stays under 10^18.
constexpr double kLimit[kFixedDecimals + 1] = {1e18, 1e17, 1e16, 1e15, 1e14, 1e13, 1e12, 1e11, 1e10, 1e9};

// |value| * 10^decimals rounded to nearest, ties to even; |value| < kLimit.
std::uint64_t scaledMagnitude(double value, int decimals) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    // value = mantissa * 2^exponent exactly (subnormals have no hidden bit).
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    const std::uint64_t scale = kPow10[decimals];
    if (exponent >= 0) return (mantissa * scale) << exponent;  // an integer below 10^18
    const int shift = -exponent;
    // The product is below 2^83: shifted by more than 83 it is under a half.
    if (shift >= 84) return 0;
    using u128 = unsigned __int128;
    const u128 product = static_cast<u128>(mantissa) * scale;
    const u128 whole = product >> shift;
    const u128 rest = product - (whole << shift);
    const u128 half = static_cast<u128>(1) << (shift - 1);
    const bool up = rest > half || (rest == half && (whole & 1) != 0);
    return static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
}

// "00" to "99": two digits at a time.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the `count` lowest digits of n (count 0 writes none) ending just
// before `end`; returns where they begin.
char* writeDigits(char* end, std::uint64_t n, int count) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, kPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (count == 1) *--end = static_cast<char>('0' + n % 10);
    return end;
}

int digitCount(std::uint64_t n) {
    int count = 1;
    while (count < 19 && n >= kPow10[count]) ++count;
    return count;
}

// The text of n / 10^D with D decimals and the sign, written as formatFixed
// writes it. D is a constant so that the divisions by 10^D are multiplies.
template <int D>
int fixedText(char* out, int size, std::uint64_t n, bool negative) {
    constexpr std::uint64_t scale = kPow10[D];
    const std::uint64_t whole = n / scale;
    const int wholeDigits = digitCount(whole);
    const int length = (negative ? 1 : 0) + wholeDigits + (D > 0 ? 1 + D : 0);
    char text[32];  // for a cut text
    const bool fits = length < size;
    char* end = (fits ? out : text) + length;
    char* at = writeDigits(end, n % scale, D);
    if (D > 0) *--at = '.';
    at = writeDigits(at, whole, wholeDigits);
    if (negative) *--at = '-';
    if (fits) {
        out[length] = '\0';
    } else if (size > 0) {
        std::memcpy(out, text, static_cast<std::size_t>(size - 1));
        out[size - 1] = '\0';
    }
    return length;
}

}  // namespace

int formatFixed(char* out, int size, double value, int decimals) {
    if (decimals < 0 || decimals > kFixedDecimals || !(std::fabs(value) < kLimit[decimals]))
        return std::snprintf(out, static_cast<std::size_t>(size), "%.*f", decimals, value);
    const std::uint64_t n = scaledMagnitude(value, decimals);
    const bool negative = std::signbit(value);
    switch (decimals) {
        case 0: return fixedText<0>(out, size, n, negative);
        case 1: return fixedText<1>(out, size, n, negative);
        case 2: return fixedText<2>(out, size, n, negative);
        case 3: return fixedText<3>(out, size, n, negative);
        case 4: return fixedText<4>(out, size, n, negative);
        case 5: return fixedText<5>(out, size, n, negative);
        case 6: return fixedText<6>(out, size, n, negative);
        case 7: return fixedText<7>(out, size, n, negative);
        case 8: return fixedText<8>(out, size, n, negative);
        default: return fixedText<9>(out, size, n, negative);
    }
}

}  // namespace gfx

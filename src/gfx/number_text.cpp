#include "gfx/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace gfx {

namespace {

constexpr std::uint64_t kPow10[kFixedDecimals + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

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

// Writes n / 10^decimals with its decimals, and the sign, ending just before
// `end`; returns where the text begins.
char* writeBackward(char* end, std::uint64_t n, int decimals, bool negative) {
    char* at = end;
    for (int i = 0; i < decimals; ++i) {
        *--at = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0) *--at = '.';
    do {
        *--at = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    if (negative) *--at = '-';
    return at;
}

// The length of that text.
int textLength(std::uint64_t n, int decimals, bool negative) {
    int digits = 1;
    for (std::uint64_t whole = n / kPow10[decimals]; whole >= 10; whole /= 10) ++digits;
    return (negative ? 1 : 0) + digits + (decimals > 0 ? 1 + decimals : 0);
}

}  // namespace

int formatFixed(char* out, int size, double value, int decimals) {
    if (decimals < 0 || decimals > kFixedDecimals || !(std::fabs(value) < kLimit[decimals]))
        return std::snprintf(out, static_cast<std::size_t>(size), "%.*f", decimals, value);
    const std::uint64_t n = scaledMagnitude(value, decimals);
    const bool negative = std::signbit(value);
    const int length = textLength(n, decimals, negative);
    if (length < size) {
        out[length] = '\0';
        writeBackward(out + length, n, decimals, negative);
    } else if (size > 0) {
        // Cut: what fits of the whole text.
        char text[32];
        writeBackward(text + length, n, decimals, negative);
        std::memcpy(out, text, static_cast<std::size_t>(size - 1));
        out[size - 1] = '\0';
    }
    return length;
}

}  // namespace gfx

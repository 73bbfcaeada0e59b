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

}  // namespace

int formatFixed(char* out, int size, double value, int decimals) {
    if (decimals < 0 || decimals > kFixedDecimals || !(std::fabs(value) < kLimit[decimals]))
        return std::snprintf(out, static_cast<std::size_t>(size), "%.*f", decimals, value);
    std::uint64_t n = scaledMagnitude(value, decimals);
    // Digits from the right: the decimals, the point, then at least one digit.
    char text[32];
    char* end = text + sizeof text;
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
    if (std::signbit(value)) *--at = '-';
    const int length = static_cast<int>(end - at);
    if (size > 0) {
        const int kept = length < size ? length : size - 1;
        std::memcpy(out, at, static_cast<std::size_t>(kept));
        out[kept] = '\0';
    }
    return length;
}

}  // namespace gfx

// formatFixed against the C library's snprintf, byte for byte: random values
// of every magnitude, exact ties, carries into a new leading digit, signed
// zeros, the edges of what it works out itself, and cut buffers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "gfx/number_text.h"

namespace {

// Collects the values whose text differs from snprintf's, a few of them.
class Checker {
public:
    void check(double v, int decimals, int size = 64) {
        char want[64], got[64];
        std::memset(want, 'x', sizeof want);
        std::memset(got, 'x', sizeof got);
        const int wantLength = std::snprintf(want, static_cast<std::size_t>(size), "%.*f", decimals, v);
        const int gotLength = gfx::formatFixed(got, size, v, decimals);
        ++checked_;
        if (wantLength == gotLength && std::memcmp(want, got, sizeof want) == 0) return;
        if (faults_.size() < 10) {
            char bits[64];
            std::snprintf(bits, sizeof bits, "%a", v);
            // With no room at all neither writes anything to show.
            faults_.push_back(std::string(bits) + " %." + std::to_string(decimals) + "f size " +
                              std::to_string(size) + ": want \"" + (size > 0 ? want : "") + "\" (" +
                              std::to_string(wantLength) + ") got \"" + (size > 0 ? got : "") + "\" (" +
                              std::to_string(gotLength) + ")");
        }
        ++failed_;
    }
    void expectNone() const {
        EXPECT_EQ(failed_, 0) << "of " << checked_;
        for (const std::string& f : faults_) ADD_FAILURE() << f;
    }

private:
    long checked_ = 0, failed_ = 0;
    std::vector<std::string> faults_;
};

double fromBits(std::uint64_t b) {
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

TEST(FormatFixed, RandomValuesOfEveryMagnitude) {
    Checker c;
    std::mt19937_64 rng(21);
    // A random 53-bit mantissa at a random binary exponent, either sign: from
    // far below the last decimal to beyond where snprintf takes over.
    std::uniform_int_distribution<int> exponent(-80, 64);
    for (int i = 0; i < 3000000; ++i) {
        const std::uint64_t r = rng();
        const double v = std::ldexp(static_cast<double>(r >> 11), exponent(rng) - 53) * ((r & 1) ? -1 : 1);
        c.check(v, (r & 2) ? 4 : 2);
        if ((i & 7) == 0) c.check(v, static_cast<int>((r >> 2) % (gfx::kFixedDecimals + 1)));
    }
    // Any bit pattern: subnormals, huge values, infinities and NaNs too.
    for (int i = 0; i < 300000; ++i) c.check(fromBits(rng()), static_cast<int>(i % 5));
    // Clock times and places: a few units, a few decimals.
    std::uniform_real_distribution<double> near(-50, 50);
    for (int i = 0; i < 1000000; ++i) c.check(near(rng), 4 - 2 * (i & 1));
    c.expectNone();
}

// Halfway values are exactly representable for k odd over 2^(decimals + 1)
// (0.03125 reads 0.0312 with four decimals): they round to the even digit.
// Their neighbours on either side round away from the tie.
TEST(FormatFixed, ExactTiesGoToEvenAndTheirNeighboursDoNot) {
    Checker c;
    std::mt19937_64 rng(7);
    for (int d = 0; d <= gfx::kFixedDecimals; ++d) {
        const double unit = std::ldexp(1.0, -(d + 1));
        for (int i = 0; i < 50000; ++i) {
            const std::uint64_t k = (rng() >> (i % 40 + 20)) | 1;
            const double tie = static_cast<double>(k) * unit;
            for (double v : {tie, -tie, std::nextafter(tie, 0.0), std::nextafter(tie, HUGE_VAL)}) c.check(v, d);
        }
        for (int k = 1; k < 200; k += 2) c.check(k * unit, d);
    }
    c.check(0.03125, 4);
    c.check(0.125, 2);
    c.check(0.375, 2);
    c.check(2.5, 0);
    c.check(3.5, 0);
    c.expectNone();
    char b[16];
    gfx::formatFixed(b, sizeof b, 0.03125, 4);
    EXPECT_STREQ(b, "0.0312");
    gfx::formatFixed(b, sizeof b, 0.09375, 4);
    EXPECT_STREQ(b, "0.0938");
}

// 9.99995 and the like carry into one more digit before the point; signed
// zeros and values that round to zero keep their sign as snprintf does.
TEST(FormatFixed, CarriesZerosAndTheEdgesOfItsRange) {
    Checker c;
    for (int d = 0; d <= gfx::kFixedDecimals + 2; ++d) {
        for (double p = 1; p < 1e19; p *= 10) {
            const double edge = p - 0.5 * std::pow(10.0, -d);
            double v = edge;
            for (int i = 0; i < 4; ++i) v = std::nextafter(v, 0.0);
            for (int i = 0; i < 9; ++i, v = std::nextafter(v, HUGE_VAL)) {
                c.check(v, d);
                c.check(-v, d);
            }
        }
        const double limit = std::pow(10.0, 18 - d);
        for (double v : {0.0, -0.0, 1e-17, -1e-17, 0.5, -0.5, 1.5, 4.9e-324, -4.9e-324, DBL_MIN, DBL_MAX, -DBL_MAX,
                         limit, std::nextafter(limit, 0.0), -std::nextafter(limit, 0.0), 9.99995, 99.99995, 0.99995,
                         std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()})
            c.check(v, d);
    }
    c.check(1.0, -1);
    c.expectNone();
    char b[16];
    gfx::formatFixed(b, sizeof b, 9.99995, 4);
    EXPECT_STREQ(b, "10.0000");  // its binary value lies just above the tie
    gfx::formatFixed(b, sizeof b, 99.99995, 4);
    EXPECT_STREQ(b, "99.9999");  // and this one just below
    gfx::formatFixed(b, sizeof b, -0.00004, 4);
    EXPECT_STREQ(b, "-0.0000");
}

// A short buffer keeps what fits and a NUL; the length is the whole text's.
TEST(FormatFixed, ACutBufferKeepsWhatFits) {
    Checker c;
    for (int size : {0, 1, 2, 5, 7, 8}) {
        for (double v : {-123.456789, 0.0, 98765.4321, -0.00001}) {
            c.check(v, 4, size);
            c.check(v, 2, size);
        }
    }
    c.expectNone();
    char b[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(gfx::formatFixed(b, 4, -12.5, 2), 6);
    EXPECT_STREQ(b, "-12");
}

}  // namespace

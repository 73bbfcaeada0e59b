/*
 * Supplies the displacement functions that WaveState calls through its profile table. The built-in
 * ones are closed formulas of the argument alone, and their position in kBuiltinProfiles is the
 * index by which slots refer to them. The sampled ones interpolate in the buffers of the slot
 * passed in, using that slot's current period and the horizontal scale, so samples, period and ux
 * have to belong together.
 */
#include "wave/profiles.h"

#include <cmath>
#include <vector>

#include "state/constants.h"

namespace lw {
namespace {

constexpr double c = kWaveSpeed;
// cos(k * u) has the period 4 * c; the terms in 4 * k and 7 * k run through 4 and 7 whole periods
// in that length.
constexpr double k = pi / (2 * c);

using std::cos;
using std::exp;
using std::sin;

double builtinProfile0(const WaveState&, int, double u) { return 4 * sin(pi * u); }
double builtinProfile1(const WaveState&, int, double u) { return 4 * cos((pi / c) * u); }
// Triangle of period 4: -4 at 0, 4 at 2; even.
double triangle(double u) {
    double w = std::fabs(u);
    // Truncation is enough for the reduction because w is already positive: u = -5 gives 5, then
    // 1, and the value 0.
    w = w - 4 * std::trunc(w / 4);
    return w < 2 ? 4 * w - 4 : 12 - 4 * w;
}
double builtinProfile2(const WaveState&, int, double u) { return triangle(u); }
double builtinProfile3(const WaveState&, int, double u) { return triangle(2 * u / c); }
double builtinProfile4(const WaveState&, int, double u) { return 3 * cos(u) + 2 * cos(2 * u) + cos(3 * u); }
// The cosine ignores the sign of the triangle, so this repeats every 4 in u although triangle(u /
// 2) repeats every 8.
double builtinProfile5(const WaveState&, int, double u) { return 3 * cos(triangle(u / 2)); }
// Always positive: from exp(2), about 7.39, at u = 0 down to exp(-2), about 0.14, at u = 2 pi.
double builtinProfile6(const WaveState&, int, double u) { return exp(cos(u / 2) + cos(5 * u / 2)); }
double builtinProfile7(const WaveState&, int, double u) { return cos(u) + cos(2 * u) + cos(3 * u) + cos(4 * u); }
// Trapezoid of period 10: up over [0, 1], flat to 5, down to 6, then 0.
double builtinProfile8(const WaveState&, int, double u) {
    // floor, unlike trunc, also brings negative arguments into the period: u = -3 gives 7, on the
    // zero stretch.
    const double w = u - 10 * std::floor(u / 10);
    if (w <= 1) return 4 * w;
    if (w < 5) return 4;
    // Meets its neighbours without a jump: 4 at w = 5 and 0 at w = 6.
    if (w < 6) return 24 - 4 * w;
    return 0;
}
// One half sine of width pi/3 at the start of each period of 8.
double builtinProfile9(const WaveState&, int, double u) {
    const double w = u - 8 * std::floor(u / 8);
    // 3 * w reaches pi at w = pi / 3, so the sine is back at 0 where the flat part starts; the
    // peak of 4 lies at w = pi / 6.
    return w < pi / 3 ? 4 * sin(3 * w) : 0;
}
double builtinProfile10(const WaveState&, int, double u) { return 3 * sin(u); }
double builtinProfile11(const WaveState&, int, double u) { return 4 * cos(pi * u / c); }
double builtinProfile12(const WaveState&, int, double u) { return 2 * cos(k * u) + cos(4 * k * u); }
double builtinProfile13(const WaveState&, int, double u) { return 2 * cos(k * u) - cos(4 * k * u) + cos(7 * k * u); }
double builtinProfile14(const WaveState&, int, double u) { return 4 * cos(pi * u / c) + cos(2 * pi * u / c); }
double builtinProfile15(const WaveState&, int, double u) { return 4 * cos(pi * u / c) + cos(2 * pi * u) / 8; }
double builtinProfile16(const WaveState&, int, double u) { return 4 * cos(pi * u / c) - cos(pi * u); }
// The terms repeat every 4 and every 6, so the sum repeats every 12.
double builtinProfile17(const WaveState&, int, double u) { return -2 * cos(pi * u / 2) - cos(pi * u / 3); }
double builtinProfile18(const WaveState&, int, double u) { return 4 * cos(pi * u / 2); }
double builtinProfile19(const WaveState&, int, double u) { return 2 * cos(pi * u) - cos(pi * u / 5); }
double builtinProfile20(const WaveState&, int, double u) { return 3 * cos(pi * u); }
double builtinProfile21(const WaveState&, int, double u) { return 2 * cos(pi * u) - cos(2 * pi * u); }
double builtinProfile22(const WaveState&, int, double u) { return 2 * cos(pi * u) - sin(pi * u / 5); }
double builtinProfile23(const WaveState&, int, double u) { return 4 * cos(pi * u / c) + sin(4 * pi * u / c); }
// No displacement along the string.
double builtinProfile24(const WaveState&, int, double) { return 0; }
double builtinProfile25(const WaveState&, int, double u) { return 6 * cos(u / 2); }
// Slot 11 pairs this by default with builtinProfile11, 4 * cos of the same argument, so the
// displacement keeps the length 4 and runs round a circle.
double builtinProfile26(const WaveState&, int, double u) { return 4 * sin(pi * u / c); }
double builtinProfile27(const WaveState&, int, double u) { return 2 * sin(k * u) - sin(4 * k * u); }
double builtinProfile28(const WaveState&, int, double u) { return -2 * sin(k * u) + sin(4 * k * u) + sin(7 * k * u); }
double builtinProfile29(const WaveState&, int, double u) { return -4 * sin(pi * u / c); }
double builtinProfile30(const WaveState&, int, double u) { return 2 * sin(pi * u / c) + sin(2 * pi * u) / 8; }
double builtinProfile31(const WaveState&, int, double u) { return sin(pi * u); }
double builtinProfile32(const WaveState&, int, double u) { return 3 * sin(pi * u / 2) - sin(pi * u / 3); }
double builtinProfile33(const WaveState&, int, double u) { return sin(pi * u / 3); }
double builtinProfile34(const WaveState&, int, double u) { return 2 * sin(pi * u) + sin(pi * u / 5); }
// Terms of period 6, 12 and 4 repeat together every 12, while builtinProfile20, its partner in
// slot 20 by default, repeats every 2.
double builtinProfile35(const WaveState&, int, double u) { return sin(pi * u / 3) + sin(pi * u / 6) + sin(pi * u / 2); }
double builtinProfile36(const WaveState&, int, double u) { return 3 * sin(pi * u / c) + sin(pi * u); }
double builtinProfile37(const WaveState&, int, double u) { return sin(2 * pi * u) + sin(pi * u / 5); }
double builtinProfile38(const WaveState&, int, double u) { return 4 * sin(pi * u / c); }

// Linear interpolation in the samples s of a wave of period p, one sample per
// 1/ux unit. Rounding may bring the reduced argument to p itself, or past the
// last interval; both are kept inside the samples.
double sampled(const std::vector<double>& s, double p, int ux, double u) {
    const std::size_t n = s.size();
    if (n == 0) return 0;
    // Keeps a zero or NaN period out of the division, and a single sample away from n - 2, which
    // would wrap round as an unsigned number.
    if (n == 1 || !(p > 0)) return s[0];
    double w = u - p * std::floor(u / p);
    // A tiny negative u can round to w = p; the negated test sends that, and a NaN, to the first
    // sample.
    if (!(w >= 0 && w < p)) w = 0;
    // With ux = 10 and p = 2, u = 2.53 gives w = 0.53 and ux * w = 5.3: interval 5, three tenths
    // of the way to sample 6.
    std::size_t i = static_cast<std::size_t>(ux * w);
    // i + 1 must remain a valid index; beyond the last interval the result continues that
    // interval's line.
    if (i > n - 2) i = n - 2;
    return (s[i + 1] - s[i]) * (ux * w - static_cast<double>(i)) + s[i];
}

}  // namespace

// Order matters: entries 0 to 23 are the slots' transverse profiles, entry 24 must be the zero
// function that kZeroProfile names, and 25 to 38 are the x profiles that xProfiles points to.
const std::array<Profile, 39> kBuiltinProfiles{
    builtinProfile0,  builtinProfile1,  builtinProfile2,  builtinProfile3,  builtinProfile4,  builtinProfile5,  builtinProfile6,  builtinProfile7,  builtinProfile8,  builtinProfile9,  builtinProfile10, builtinProfile11, builtinProfile12, builtinProfile13, builtinProfile14, builtinProfile15, builtinProfile16, builtinProfile17, builtinProfile18, builtinProfile19,
    builtinProfile20, builtinProfile21, builtinProfile22, builtinProfile23, builtinProfile24, builtinProfile25, builtinProfile26, builtinProfile27, builtinProfile28, builtinProfile29, builtinProfile30, builtinProfile31, builtinProfile32, builtinProfile33, builtinProfile34, builtinProfile35, builtinProfile36, builtinProfile37, builtinProfile38,
};

double sampledTransverse(const WaveState& w, int slot, double u) { return sampled(w.samples[slot], w.periods[slot], w.ux, u); }
// Shares the slot's period with the transverse samples, so both components stay in phase; one
// table entry serves all slots because the slot arrives as an argument.
double sampledLongitudinal(const WaveState& w, int slot, double u) { return sampled(w.samples[slot + 24], w.periods[slot], w.ux, u); }

// layClockSet uses it to mirror the node radii: for n = 2 the clocks fall at minus root 2, minus
// root 1, 0, root 1 and root 2, each over omega.
int sign(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

}  // namespace lw

/*
 * Evaluates displacements as stateless functions sharing one signature, so closed formulas and
 * sampled waves can sit in the same table of pointers. The formulas need only the argument; lwbp
 * and lwbpx use the slot to choose a sample buffer and its period, then leave the periodic
 * reduction and interpolation to sampled. For those two, wbp, per and ux must describe the same
 * wave when they are called.
 */
#include "wave/profiles.h"

#include <cmath>
#include <vector>

#include "state/constants.h"

namespace lw {
namespace {

constexpr double c = kWaveSpeed;
// cos(k * u) has period 4c, and the multiples 4k and 7k used below repeat within it, so those sums
// have period 4c too.
constexpr double k = pi / (2 * c);

using std::cos;
using std::exp;
using std::sin;

double l0(const WaveState&, int, double u) { return 4 * sin(pi * u); }
double l1(const WaveState&, int, double u) { return 4 * cos((pi / c) * u); }
// Triangle of period 4: -4 at 0, 4 at 2; even.
double tri(double u) {
    // Taking the absolute value first makes trunc round down: u = -5 becomes 5, then 1, and gives
    // 0.
    double w = std::fabs(u);
    w = w - 4 * std::trunc(w / 4);
    return w < 2 ? 4 * w - 4 : 12 - 4 * w;
}
double l2(const WaveState&, int, double u) { return tri(u); }
double l3(const WaveState&, int, double u) { return tri(2 * u / c); }
double l4(const WaveState&, int, double u) { return 3 * cos(u) + 2 * cos(2 * u) + cos(3 * u); }
// tri changes sign after half its period and cos is even, so this repeats every 4 in u, not every
// 8.
double l5(const WaveState&, int, double u) { return 3 * cos(tri(u / 2)); }
double l6(const WaveState&, int, double u) { return exp(cos(u / 2) + cos(5 * u / 2)); }
double l7(const WaveState&, int, double u) { return cos(u) + cos(2 * u) + cos(3 * u) + cos(4 * u); }
// Trapezoid of period 10: up over [0, 1], flat to 5, down to 6, then 0.
double l8(const WaveState&, int, double u) {
    // floor, unlike trunc, keeps w non-negative for negative u: -3 gives w = 7, on the zero
    // stretch.
    const double w = u - 10 * std::floor(u / 10);
    if (w <= 1) return 4 * w;
    if (w < 5) return 4;
    if (w < 6) return 24 - 4 * w;
    return 0;
}
// One half sine of width pi/3 at the start of each period of 8.
double l9(const WaveState&, int, double u) {
    const double w = u - 8 * std::floor(u / 8);
    // The half sine is back at 0 when w reaches pi/3, so the pulse joins the flat part without a
    // jump.
    return w < pi / 3 ? 4 * sin(3 * w) : 0;
}
double l10(const WaveState&, int, double u) { return 3 * sin(u); }
double l11(const WaveState&, int, double u) { return 4 * cos(pi * u / c); }
double l12(const WaveState&, int, double u) { return 2 * cos(k * u) + cos(4 * k * u); }
double l13(const WaveState&, int, double u) { return 2 * cos(k * u) - cos(4 * k * u) + cos(7 * k * u); }
double l14(const WaveState&, int, double u) { return 4 * cos(pi * u / c) + cos(2 * pi * u / c); }
double l15(const WaveState&, int, double u) { return 4 * cos(pi * u / c) + cos(2 * pi * u) / 8; }
double l16(const WaveState&, int, double u) { return 4 * cos(pi * u / c) - cos(pi * u); }
double l17(const WaveState&, int, double u) { return -2 * cos(pi * u / 2) - cos(pi * u / 3); }
double l18(const WaveState&, int, double u) { return 4 * cos(pi * u / 2); }
// The terms have periods 4 and 6, so the sum repeats every 12.
double l19(const WaveState&, int, double u) { return 2 * cos(pi * u) - cos(pi * u / 5); }
double l20(const WaveState&, int, double u) { return 3 * cos(pi * u); }
double l21(const WaveState&, int, double u) { return 2 * cos(pi * u) - cos(2 * pi * u); }
double l22(const WaveState&, int, double u) { return 2 * cos(pi * u) - sin(pi * u / 5); }
double l23(const WaveState&, int, double u) { return 4 * cos(pi * u / c) + sin(4 * pi * u / c); }
// No displacement along the string.
double l24(const WaveState&, int, double) { return 0; }
double l25(const WaveState&, int, double u) { return 6 * cos(u / 2); }
double l26(const WaveState&, int, double u) { return 4 * sin(pi * u / c); }
double l27(const WaveState&, int, double u) { return 2 * sin(k * u) - sin(4 * k * u); }
double l28(const WaveState&, int, double u) { return -2 * sin(k * u) + sin(4 * k * u) + sin(7 * k * u); }
double l29(const WaveState&, int, double u) { return -4 * sin(pi * u / c); }
double l30(const WaveState&, int, double u) { return 2 * sin(pi * u / c) + sin(2 * pi * u) / 8; }
double l31(const WaveState&, int, double u) { return sin(pi * u); }
double l32(const WaveState&, int, double u) { return 3 * sin(pi * u / 2) - sin(pi * u / 3); }
double l33(const WaveState&, int, double u) { return sin(pi * u / 3); }
double l34(const WaveState&, int, double u) { return 2 * sin(pi * u) + sin(pi * u / 5); }
double l35(const WaveState&, int, double u) { return sin(pi * u / 3) + sin(pi * u / 6) + sin(pi * u / 2); }
double l36(const WaveState&, int, double u) { return 3 * sin(pi * u / c) + sin(pi * u); }
double l37(const WaveState&, int, double u) { return sin(2 * pi * u) + sin(pi * u / 5); }
double l38(const WaveState&, int, double u) { return 4 * sin(pi * u / c); }

// Linear interpolation in the samples s of a wave of period p, one sample per
// 1/ux unit. Rounding may bring the reduced argument to p itself, or past the
// last interval; both are kept inside the samples.
double sampled(const std::vector<double>& s, double p, int ux, double u) {
    const std::size_t n = s.size();
    if (n == 0) return 0;
    // Two samples are needed below, where n - 2 is unsigned and would wrap for a shorter buffer;
    // the negated test also catches a NaN period.
    if (n == 1 || !(p > 0)) return s[0];
    double w = u - p * std::floor(u / p);
    // With p = 4 and u = -1e-20, floor gives -1 and w rounds to 4; it restarts at the first
    // sample.
    if (!(w >= 0 && w < p)) w = 0;
    std::size_t i = static_cast<std::size_t>(ux * w);
    if (i > n - 2) i = n - 2;
    // With ux = 10 and w = 0.37, i is 3 and the result lies 0.7 of the way from s[3] to s[4].
    return (s[i + 1] - s[i]) * (ux * w - static_cast<double>(i)) + s[i];
}

}  // namespace

// Position is the index stored in lxw, so the order must not change: l24 has to stay at
// kZeroProfile. The 39 entries leave index 39 of WaveState::l for the x samples.
const std::array<Profile, 39> kBuiltinProfiles{
    l0,  l1,  l2,  l3,  l4,  l5,  l6,  l7,  l8,  l9,  l10, l11, l12, l13, l14, l15, l16, l17, l18, l19,
    l20, l21, l22, l23, l24, l25, l26, l27, l28, l29, l30, l31, l32, l33, l34, l35, l36, l37, l38,
};

double lwbp(const WaveState& w, int slot, double u) { return sampled(w.wbp[slot], w.per[slot], w.ux, u); }
double lwbpx(const WaveState& w, int slot, double u) { return sampled(w.wbp[slot + 24], w.per[slot], w.ux, u); }

int signe(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

}  // namespace lw

#include "wave/clocks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "wave/profiles.h"

namespace lw {

void toggleClockAtRedPoint(ClockState& k, double orr, int ux) {
    // A clock within one pixel of the red point is taken as that clock.
    auto near = [&](double x) { return std::trunc((x - orr) * ux) == 0; };
    double* first = k.clk0.data();
    double* end = std::remove_if(first, first + k.nclk, near);
    const bool removed = end != first + k.nclk;
    k.nclk = static_cast<int>(end - first);
    if (!removed && k.nclk < kMaxClocks) k.clk0[k.nclk++] = orr;
    std::sort(first, first + k.nclk);
}

void layClockSet(ClockState& k, const WaveState& w, const ShowState& sh) {
    const double per = w.per[w.nw];
    // The sets of the built-in waves are far smaller than the table; a longer
    // one keeps its first clocks.
    auto lay = [&](int n, auto place) {
        k.nclk = std::min(n, kMaxClocks);
        for (int i = 0; i < k.nclk; ++i) k.clk0[i] = place(i);
    };
    if (sh.whatisshow == 0) {
        lay(2 * w.nperiod + 1, [&](int i) { return i * per / 4; });
    } else if (sh.whatisshow == 3 && sh.planewave == 0) {
        const int n = sh.nperiodcomp;
        lay(2 * n + 1, [&](int i) { return signe(i - n) * sh.tanxegx[std::abs(i - n)] / sh.omega; });
    } else {
        const int n = 2 * w.nperiod;
        lay(2 * n + 1, [&](int i) { return (i - n) * per / 4; });
    }
}

double clockTime(const MotionState& m, int system, double x) {
    if (system == 0) return m.t;
    const MovingSystem& s = m.system(system);
    const double xe = s.xv + x * s.beta;  // where the clock is in S0
    return (m.t - (s.v / (m.c * m.c)) * xe) / s.beta + (s.phpv + s.phmv) / (2 * m.c);
}

}  // namespace lw

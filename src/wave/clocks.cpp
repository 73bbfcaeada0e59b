#include "wave/clocks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "wave/profiles.h"

namespace lw {

void toggleClockAtRedPoint(ClockState& k, double redPoint, int ux) {
    // A clock within one pixel of the red point is taken as that clock.
    auto near = [&](double x) { return std::trunc((x - redPoint) * ux) == 0; };
    double* first = k.clockPlaces.data();
    double* end = std::remove_if(first, first + k.clockCount, near);
    const bool removed = end != first + k.clockCount;
    k.clockCount = static_cast<int>(end - first);
    if (!removed && k.clockCount < kMaxClocks) k.clockPlaces[k.clockCount++] = redPoint;
    std::sort(first, first + k.clockCount);
}

void layClockSet(ClockState& k, const WaveState& w, const ShowState& sh) {
    const double per = w.periods[w.currentSlot];
    // The sets of the built-in waves are far smaller than the table; a longer
    // one keeps its first clocks.
    auto lay = [&](int n, auto place) {
        k.clockCount = std::min(n, kMaxClocks);
        for (int i = 0; i < k.clockCount; ++i) k.clockPlaces[i] = place(i);
    };
    if (sh.showIndex == kShowString) {
        lay(2 * w.halfPeriods + 1, [&](int i) { return i * per / 4; });
    } else if (sh.showIndex == kShowCompression && !sh.planeWave) {
        const int n = sh.compressionNodes;
        lay(2 * n + 1, [&](int i) { return sign(i - n) * sh.tanRoots[std::abs(i - n)] / sh.omega; });
    } else {
        const int n = 2 * w.halfPeriods;
        lay(2 * n + 1, [&](int i) { return (i - n) * per / 4; });
    }
}

double clockTime(const MotionState& m, int system, double x) {
    if (system == 0) return m.t;
    const MovingSystem& s = m.system(system);
    const double xe = s.originX + x * s.beta;  // where the clock is in S0
    return (m.t - (s.v / (m.c * m.c)) * xe) / s.beta + (s.forwardPhase + s.backwardPhase) / (2 * m.c);
}

}  // namespace lw

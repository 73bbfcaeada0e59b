/*
 * Fills the 24 wave slots and measures them against the screen. fillWaveTable also saves the
 * built-in values, and factorTables later compares l with sl to recognise a constructed wave.
 * computeMaxPeriods needs w.ux to be set for the mode already.
 */
#include "wave/wave_table.h"

#include <algorithm>

#include "state/constants.h"
#include "wave/profiles.h"

namespace lw {

void fillWaveTable(WaveState& w, double c) {
    for (int i = 0; i < 39; ++i) w.l[i] = kBuiltinProfiles[i];
    w.l[39] = lwbpx;
    const double periods[24] = {2,      2 * c,  4,      2 * c,  2 * pi, 4,  4 * pi, 2 * pi,
                                10,     8,      4 * pi, 2 * c,  4 * c,  4 * c,  2 * c,  2 * c,
                                2 * c,  12,     12,     10,     12,     10, 10,     10};
    for (int i = 0; i < 24; ++i) w.per[i] = periods[i];
    for (int i = 0; i < 24; ++i) {
        w.sl[i] = w.l[i];
        w.sper[i] = w.per[i];
        w.slxw[i] = w.lxw[i];
        w.snperiodi[i] = w.nperiodi[i];
        w.smaxperiodi[i] = w.maxperiodi[i];
    }
}

void computeMaxPeriods(WaveState& w, int width) {
    // Whole half-periods only, the fraction being cut off: width 1000, ux 25 and period 10 give
    // 999 / 125 = 7.99, so 7.
    auto fit = [&](double period) { return static_cast<int>((width - 1) / (w.ux * period / 2)); };
    for (int i = 0; i < 24; ++i) {
        w.maxperiodi[i] = fit(w.per[i]);
        w.smaxperiodi[i] = fit(w.sper[i]);
        if (w.iscalloc[i] != 0) w.maxperiodci[i] = fit(w.sperc[i]);
    }
    const int most = w.maxperiodi[w.nw] / w.divmaxperiodi;
    if (w.nperiod > most) w.nperiod = most;
}

Extent abscissaExtent(const WaveState& w, int n, double reduix) {
    // Reversed limits, so that the first sample replaces both.
    Extent e{1000, -1000};
    for (double u = 0; u <= w.per[n]; u += 0.025) {
        const double x = u + w.f(w.lxw[n], n, -u) * reduix;
        e.xmin = std::min(e.xmin, x);
        e.xmax = std::max(e.xmax, x);
    }
    return e;
}

double getmaxxwmaxyw(const WaveState& w, double reduix, int first, int last) {
    double maxxw = 0;
    for (int i = first; i <= last; ++i) {
        const Extent e = abscissaExtent(w, i, reduix);
        // Whole periods before the last, plus the extent of one: 2 periods of 10 without
        // displacement give 10 + 10 = 20.
        maxxw = std::max(maxxw, (w.nperiodboxdraw - 1) * w.per[i] + e.xmax - e.xmin);
    }
    return maxxw;
}

}  // namespace lw

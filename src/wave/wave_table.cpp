/*
 * Sets up the profiles and periods of the slots, then derives what depends on the pixel scale or
 * the x displacement. fillWaveTable has to come first, since the half-period limits and the
 * miniature extent read the periods it writes.
 */
#include "wave/wave_table.h"

#include <algorithm>

#include "state/constants.h"
#include "wave/profiles.h"

namespace lw {

void fillWaveTable(WaveState& w, double c) {
    for (int i = 0; i < 39; ++i) w.profiles[i] = kBuiltinProfiles[i];
    w.profiles[39] = sampledLongitudinal;
    const double periods[24] = {2,      2 * c,  4,      2 * c,  2 * pi, 4,  4 * pi, 2 * pi,
                                10,     8,      4 * pi, 2 * c,  4 * c,  4 * c,  2 * c,  2 * c,
                                2 * c,  12,     12,     10,     12,     10, 10,     10};
    for (int i = 0; i < 24; ++i) w.periods[i] = periods[i];
    // The x profiles and half-period counts are only copied here, so they must already hold their
    // built-in values.
    for (int i = 0; i < 24; ++i) {
        w.builtinProfiles[i] = w.profiles[i];
        w.builtinPeriods[i] = w.periods[i];
        w.builtinXProfiles[i] = w.xProfiles[i];
        w.builtinHalfPeriods[i] = w.slotHalfPeriods[i];
        w.builtinMaxHalfPeriods[i] = w.maxHalfPeriods[i];
    }
}

void computeMaxPeriods(WaveState& w, int width) {
    // Whole half-periods in width - 1 pixels: at 25 pixels per unit, period 10 takes 125 for each,
    // so width 1000 gives 999 / 125, cut to 7.
    auto fit = [&](double period) { return static_cast<int>((width - 1) / (w.ux * period / 2)); };
    for (int i = 0; i < 24; ++i) {
        w.maxHalfPeriods[i] = fit(w.periods[i]);
        w.builtinMaxHalfPeriods[i] = fit(w.builtinPeriods[i]);
        if (w.hasSamples[i]) w.constructedMaxHalfPeriods[i] = fit(w.constructedPeriods[i]);
    }
    const int most = w.maxHalfPeriods[w.currentSlot] / w.halfPeriodDivisor;
    if (w.halfPeriods > most) w.halfPeriods = most;
}

Extent abscissaExtent(const WaveState& w, int n, double baseFactorX) {
    // The bounds start reversed so that the first sample replaces both.
    Extent e{1000, -1000};
    for (double u = 0; u <= w.periods[n]; u += 0.025) {
        const double x = u + w.f(w.xProfiles[n], n, -u) * baseFactorX;
        e.xmin = std::min(e.xmin, x);
        e.xmax = std::max(e.xmax, x);
    }
    return e;
}

double computeMiniatureExtent(const WaveState& w, double baseFactorX, int first, int last) {
    double miniatureExtent = 0;
    for (int i = first; i <= last; ++i) {
        const Extent e = abscissaExtent(w, i, baseFactorX);
        // Two periods of 10, where one spans -0.5 to 10.5, need 10 + 11 = 21 units.
        miniatureExtent = std::max(miniatureExtent, (w.miniaturePeriods - 1) * w.periods[i] + e.xmax - e.xmin);
    }
    return miniatureExtent;
}

}  // namespace lw

/*
 * Keeps the amplitude factors, projection and time step in line with the current show. The tables
 * in ShowState hold the lasting factors, and the effective ones are products derived from them. So
 * switchShow derives them again once showIndex has moved, while stepAmplitudeFactor writes table
 * entry and product together.
 */
#include "wave/show_switch.h"

#include <cmath>

#include "state/constants.h"
#include "state/motion_state.h"
#include "state/screen_state.h"
#include "state/wave_state.h"

namespace lw {

// The slot's profile is compared with its saved built-in one. The result holds references, so a
// write through it lands in ShowState.
FactorTables factorTables(ShowState& sh, const WaveState& w) {
    if (w.profiles[w.currentSlot] == w.builtinProfiles[w.currentSlot]) return {sh.builtinFactorsX, sh.builtinFactorsY};
    return {sh.constructedFactorsX, sh.constructedFactorsY};
}

void effectiveFactors(const ScreenState& s, ShowState& sh, const WaveState& w) {
    const FactorTables t = factorTables(sh, w);
    const int show = sh.showIndex;
    sh.factorX = s.baseFactorX * t.x[0][show][w.currentSlot];
    sh.factorY = s.baseFactorY * t.y[0][show][w.currentSlot];
    sh.planeFactorX = s.baseFactorX * t.x[1][show][w.currentSlot];
    sh.planeFactorY = s.baseFactorY * t.y[1][show][w.currentSlot];
}

void projectionParameters(ShowState& sh) {
    if (sh.showIndex < 5) {
        sh.cosAlpha = std::cos(sh.alpha);
        sh.sinAlpha = std::sin(sh.alpha);
        sh.projectionScale = sh.surfaceScale;
        return;
    }
    sh.cosAlpha = std::cos(sh.latticeAlpha);
    sh.sinAlpha = std::sin(sh.latticeAlpha);
    sh.projectionScale = sh.latticeScale;
    if (sh.latticeAlpha == pi / 2.0) {
        // The depth axis exactly vertical, not off by cos's rounding.
        sh.cosAlpha = 0.0;
        sh.sinAlpha = 1.0;
    }
}

// Adding kShowCount before the remainder keeps a step of -1 from show 0 in range: (0 - 1 + 7) % 7
// is 6.
bool switchShow(ScreenState& s, MotionState& m, ShowState& sh, WaveState& w, int step) {
    // The show being left keeps its origin and its family's step.
    s.showOrigins[sh.showIndex] = s.origin;
    (sh.showIndex <= 1 ? m.lineShowDt : m.planeShowDt) = m.chosenDt;

    // Round the seven shows, either way.
    sh.showIndex = static_cast<Show>((sh.showIndex + step + kShowCount) % kShowCount);
    s.origin = s.showOrigins[sh.showIndex];

    // Only the wave on a string may use all the periods that fit.
    w.halfPeriodDivisor = sh.showIndex == kShowString ? 1 : 2;
    // Integer division rounds down: with 7 fitting and a divisor of 2, at most 3 stay. The count
    // is only ever lowered here, so going back to the string show does not restore a larger one.
    const int most = w.maxHalfPeriods[w.currentSlot] / w.halfPeriodDivisor;
    if (most < w.halfPeriods) w.halfPeriods = most;

    // A paused program stays paused and keeps the step for later.
    const double family = sh.showIndex <= 1 ? m.lineShowDt : m.planeShowDt;
    m.chosenDt = family;
    if (m.dt != 0) m.dt = family;

    bool planeEnded = false;
    if (sh.showIndex <= 1 && sh.planeWave) {
        sh.planeWave = false;
        planeEnded = true;
    }
    effectiveFactors(s, sh, w);
    projectionParameters(sh);
    return planeEnded;
}

void stepAmplitudeFactor(const ScreenState& s, ShowState& sh, const WaveState& w, int axis, int dir) {
    const int plane = sh.planeWave ? 1 : 0;
    const double base = axis == 0 ? s.baseFactorX : s.baseFactorY;
    double& effective = axis == 0 ? (plane ? sh.planeFactorX : sh.factorX) : (plane ? sh.planeFactorY : sh.factorY);
    // Dividing by the base recovers the table factor, so the base must not be zero. With base 0.5,
    // effective 0.5 and step 0.0125, one step up stores 1.0125 and makes 0.50625 effective.
    double f = effective / base + dir * sh.factorStep;
    if (dir < 0 && f < 0) f = 0;
    if (dir > 0 && f > sh.maxFactor) f = sh.maxFactor;
    const FactorTables t = factorTables(sh, w);
    (axis == 0 ? t.x : t.y)[plane][sh.showIndex][w.currentSlot] = f;
    effective = f * base;
}

}  // namespace lw

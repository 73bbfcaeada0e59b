/*
 * Keeps the amplitude factors, projection and time step in line with the current show. switchShow
 * stores the outgoing show's values, moves whatisshow, loads the new show's values and only then
 * calls effectiveFactors and projectionParameters, since both read whatisshow. stepAmplitudeFactor
 * changes one table entry together with its product in ShowState.
 */
#include "wave/show_switch.h"

#include <cmath>

#include "state/constants.h"
#include "state/motion_state.h"
#include "state/screen_state.h"
#include "state/wave_state.h"

namespace lw {

FactorTables factorTables(ShowState& sh, const WaveState& w) {
    // A slot counts as built-in while its profile equals the copy in sl. The tables are returned
    // as references, so writes through them land in ShowState.
    if (w.l[w.nw] == w.sl[w.nw]) return {sh.reductabondex, sh.reductabondey};
    return {sh.reductabondecx, sh.reductabondecy};
}

void effectiveFactors(const ScreenState& s, ShowState& sh, const WaveState& w) {
    const FactorTables t = factorTables(sh, w);
    const int show = sh.whatisshow;
    sh.reducx = s.reduix * t.x[0][show][w.nw];
    sh.reducy = s.reduiy * t.y[0][show][w.nw];
    sh.reducxpl = s.reduix * t.x[1][show][w.nw];
    sh.reducypl = s.reduiy * t.y[1][show][w.nw];
}

void projectionParameters(ShowState& sh) {
    if (sh.whatisshow < 5) {
        sh.cosalpha = std::cos(sh.alpha);
        sh.sinalpha = std::sin(sh.alpha);
        sh.reducp = sh.reducpersp;
        return;
    }
    sh.cosalpha = std::cos(sh.alphag);
    sh.sinalpha = std::sin(sh.alphag);
    sh.reducp = sh.reducpgris;
    if (sh.alphag == pi / 2.0) {
        // The depth axis exactly vertical, not off by cos's rounding.
        sh.cosalpha = 0.0;
        sh.sinalpha = 1.0;
    }
}

bool switchShow(ScreenState& s, MotionState& m, ShowState& sh, WaveState& w, int step) {
    // The show being left keeps its origin and its family's step.
    s.originshow[sh.whatisshow] = s.origin;
    (sh.whatisshow <= 1 ? m.dtline : m.dtgrid) = m.sdt;

    // % keeps the sign of a negative operand, so stepping back from show 0 goes through 7: (7 - 1)
    // % 7 = 6.
    if (sh.whatisshow + step < 0) sh.whatisshow = 7;
    sh.whatisshow = (sh.whatisshow + step) % 7;
    s.origin = s.originshow[sh.whatisshow];

    // Only the wave on a string may use all the periods that fit.
    w.divmaxperiodi = sh.whatisshow == 0 ? 1 : 2;
    // Integer division: 7 half-periods that fit become 3 with divisor 2. nperiod is only lowered
    // here, so returning to show 0 does not restore it.
    const int most = w.maxperiodi[w.nw] / w.divmaxperiodi;
    if (most < w.nperiod) w.nperiod = most;

    // A paused program stays paused and keeps the step for later.
    const double family = sh.whatisshow <= 1 ? m.dtline : m.dtgrid;
    m.sdt = family;
    if (m.dt != 0) m.dt = family;

    bool planeEnded = false;
    if (sh.whatisshow <= 1 && sh.planewave != 0) {
        sh.planewave = 0;
        planeEnded = true;
    }
    effectiveFactors(s, sh, w);
    projectionParameters(sh);
    return planeEnded;
}

void stepAmplitudeFactor(const ScreenState& s, ShowState& sh, const WaveState& w, int axis, int dir) {
    const int plane = sh.planewave != 0 ? 1 : 0;
    const double base = axis == 0 ? s.reduix : s.reduiy;
    double& effective = axis == 0 ? (plane ? sh.reducxpl : sh.reducx) : (plane ? sh.reducypl : sh.reducy);
    // The factor is recovered from the effective value, which must be current, with base not 0.
    // With base 0.5, effective 0.5 and reducstep 0.0125, f is 1.0125 and effective becomes
    // 0.50625.
    double f = effective / base + dir * sh.reducstep;
    if (dir < 0 && f < 0) f = 0;
    if (dir > 0 && f > sh.maxreduc) f = sh.maxreduc;
    const FactorTables t = factorTables(sh, w);
    (axis == 0 ? t.x : t.y)[plane][sh.whatisshow][w.nw] = f;
    effective = f * base;
}

}  // namespace lw

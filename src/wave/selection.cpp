/*
 * Switches a slot's profile, period and half-period counts together and keeps the current count
 * within the slot's limit. The pointer in l[n] is what tells which side is shown, so it is tested
 * before being overwritten. turnConstructed expects per[n] to hold the new period already.
 */
#include "wave/selection.h"

#include "wave/profiles.h"

namespace lw {

bool showsBuiltin(const WaveState& w, int n) { return w.l[n] == w.sl[n]; }

void toggleProfile(WaveState& w, int n) {
    if (showsBuiltin(w, n)) {
        w.l[n] = lwbp;
        w.lxw[n] = w.slxwc[n];
        w.per[n] = w.sperc[n];
        // The outgoing count is saved before the next line replaces it.
        w.snperiodi[n] = w.nperiodi[n];
        w.nperiodi[n] = w.nperiodci[n];
        w.maxperiodi[n] = w.maxperiodci[n];
    } else {
        w.l[n] = w.sl[n];
        w.lxw[n] = w.slxw[n];
        w.per[n] = w.sper[n];
        w.nperiodci[n] = w.nperiodi[n];
        w.nperiodi[n] = w.snperiodi[n];
        w.maxperiodi[n] = w.smaxperiodi[n];
    }
}

void turnConstructed(WaveState& w, int n, int width) {
    const bool builtinShown = showsBuiltin(w, n);
    w.l[n] = lwbp;
    w.sperc[n] = w.per[n];
    w.nperiodci[n] = 2;
    // A slot rebuilt while it plays its constructed wave holds that wave's
    // count, not the built-in one's.
    if (builtinShown) w.snperiodi[n] = w.nperiodi[n];
    w.nperiodi[n] = 2;
    // With width 801, ux 20 and period 4, a half-period takes 40 pixels and 20 fit.
    w.maxperiodi[n] = static_cast<int>((width - 1) / (w.ux * w.per[n] / 2.0));
    w.maxperiodci[n] = w.maxperiodi[n];
}

Components componentIndices(const WaveState& w, int n, int ncomp) {
    const int x = w.lxw[n];
    constexpr int none = kZeroProfile;
    switch (ncomp) {
        case 0: return {n, none, x, none};
        case 1: return {none, n, none, x};
        default: return {n, n, x, x};
    }
}

int halfPeriodLimit(const WaveState& w, int n) { return w.maxperiodi[n] / w.divmaxperiodi; }

void takeHalfPeriods(WaveState& w, int n) {
    w.nperiod = w.nperiodi[n];
    // The cut is not written back to nperiodi, so a larger remembered count returns when the limit
    // allows.
    const int most = halfPeriodLimit(w, n);
    if (most < w.nperiod) w.nperiod = most;
}

bool moreHalfPeriods(WaveState& w) {
    // Agrees with the integer division in halfPeriodLimit: for 7 and divisor 2, 3 is accepted and
    // 4 refused.
    if ((w.nperiod + 1) * w.divmaxperiodi > w.maxperiodi[w.nw]) return false;
    w.nperiod += 1;
    w.nperiodi[w.nw] = w.nperiod;
    return true;
}

bool fewerHalfPeriods(WaveState& w) {
    if (w.nperiod <= 1) return false;
    w.nperiod -= 1;
    w.nperiodi[w.nw] = w.nperiod;
    return true;
}

void switchGroup(WaveState& w) {
    // Slot 5 becomes 17, and 17 becomes 5.
    const int place = w.nw - w.groupofw;
    w.groupofw = w.groupofw == 0 ? numberofwaves : 0;
    w.nw = w.groupofw + place;
}

}  // namespace lw

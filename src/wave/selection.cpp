/*
 * Switches slots between their built-in and constructed waves and manages how many half-periods
 * are drawn. The function pointer in profiles is the only record of which wave a slot plays, so
 * period, x profile, count and maximum are exchanged along with it. halfPeriods is the working
 * count of the current wave, and slotHalfPeriods remembers one for each slot.
 */
#include "wave/selection.h"

#include "wave/profiles.h"

namespace lw {

bool showsBuiltin(const WaveState& w, int n) { return w.profiles[n] == w.builtinProfiles[n]; }

void toggleProfile(WaveState& w, int n) {
    if (showsBuiltin(w, n)) {
        w.profiles[n] = sampledTransverse;
        w.xProfiles[n] = w.constructedXProfiles[n];
        w.periods[n] = w.constructedPeriods[n];
        // Saves the outgoing count before the next line replaces it, so that toggling back
        // restores it.
        w.builtinHalfPeriods[n] = w.slotHalfPeriods[n];
        w.slotHalfPeriods[n] = w.constructedHalfPeriods[n];
        w.maxHalfPeriods[n] = w.constructedMaxHalfPeriods[n];
    } else {
        w.profiles[n] = w.builtinProfiles[n];
        w.xProfiles[n] = w.builtinXProfiles[n];
        w.periods[n] = w.builtinPeriods[n];
        w.constructedHalfPeriods[n] = w.slotHalfPeriods[n];
        w.slotHalfPeriods[n] = w.builtinHalfPeriods[n];
        w.maxHalfPeriods[n] = w.builtinMaxHalfPeriods[n];
    }
}

void turnConstructed(WaveState& w, int n, int width) {
    // Asked before profiles[n] is overwritten, after which the answer would be lost.
    const bool builtinShown = showsBuiltin(w, n);
    w.profiles[n] = sampledTransverse;
    w.constructedPeriods[n] = w.periods[n];
    w.constructedHalfPeriods[n] = 2;
    // A slot rebuilt while it plays its constructed wave holds that wave's
    // count, not the built-in one's.
    if (builtinShown) w.builtinHalfPeriods[n] = w.slotHalfPeriods[n];
    w.slotHalfPeriods[n] = 2;
    // Whole half-periods that fit: width 641, ux 10 and period 8 give 640 / 40 = 16.
    w.maxHalfPeriods[n] = static_cast<int>((width - 1) / (w.ux * w.periods[n] / 2.0));
    w.constructedMaxHalfPeriods[n] = w.maxHalfPeriods[n];
}

Components componentIndices(const WaveState& w, int n, int componentMode) {
    const int x = w.xProfiles[n];
    constexpr int none = kZeroProfile;
    switch (componentMode) {
        // kZeroProfile fills the places of the component left out.
        case 0: return {n, none, x, none};
        case 1: return {none, n, none, x};
        default: return {n, n, x, x};
    }
}

int halfPeriodLimit(const WaveState& w, int n) { return w.maxHalfPeriods[n] / w.halfPeriodDivisor; }

void takeHalfPeriods(WaveState& w, int n) {
    w.halfPeriods = w.slotHalfPeriods[n];
    const int most = halfPeriodLimit(w, n);
    // Lowers only the working count: a maximum of 16 with divisor 2 cuts 10 to 8, while the slot
    // still remembers 10.
    if (most < w.halfPeriods) w.halfPeriods = most;
}

bool moreHalfPeriods(WaveState& w) {
    if ((w.halfPeriods + 1) * w.halfPeriodDivisor > w.maxHalfPeriods[w.currentSlot]) return false;
    w.halfPeriods += 1;
    w.slotHalfPeriods[w.currentSlot] = w.halfPeriods;
    return true;
}

bool fewerHalfPeriods(WaveState& w) {
    if (w.halfPeriods <= 1) return false;
    w.halfPeriods -= 1;
    w.slotHalfPeriods[w.currentSlot] = w.halfPeriods;
    return true;
}

// Keeps the place within the group, so slot 5 and slot 17 swap with groups of 12; halfPeriods is
// not reloaded here, which is the work of takeHalfPeriods.
void switchGroup(WaveState& w) {
    const int place = w.currentSlot - w.groupStart;
    w.groupStart = w.groupStart == 0 ? kSlotsPerGroup : 0;
    w.currentSlot = w.groupStart + place;
}

}  // namespace lw

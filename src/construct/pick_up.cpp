#include "construct/pick_up.h"

#include <cmath>
#include <cstddef>

#include "state/construct_state.h"
#include "state/wave_state.h"
#include "wave/selection.h"

namespace lw {
namespace {

void release(WaveState& w, int buffer) {
    w.samples[buffer].clear();
    w.hasSamples[buffer] = false;
}

// The last wave accepted: its samples copied as they are.
void copyLastAccepted(WaveState& w, int m, bool both) {
    const int currentSlot = w.currentSlot;
    if (m != currentSlot) {
        w.samples[currentSlot] = w.samples[m];
        w.hasSamples[currentSlot] = true;
        if (both) {
            w.samples[currentSlot + 24] = w.samples[m + 24];
            w.hasSamples[currentSlot + 24] = true;
        } else {
            release(w, currentSlot + 24);
        }
    }
    w.periods[currentSlot] = w.constructedPeriods[m];
}

// Any other marked wave: n + 1 samples of its profiles, one per 1/ux unit.
void sampleMarked(WaveState& w, ConstructState& k, int m, bool constructed, bool both) {
    const int currentSlot = w.currentSlot;
    const double period = constructed ? w.constructedPeriods[m] : w.builtinPeriods[m];
    // A constructed period is a whole number of samples: rounding keeps its
    // closing sample where truncation could lose it to an error in the last bit.
    const int n = constructed ? static_cast<int>(std::lround(w.ux * period)) : static_cast<int>(w.ux * period);
    const std::size_t size = static_cast<std::size_t>(n) + 2;
    w.captureLength = n;
    if (!(m == currentSlot && constructed)) {
        w.samples[currentSlot].assign(size, 0.0);
        w.hasSamples[currentSlot] = true;
        if (both) {
            w.samples[currentSlot + 24].assign(size, 0.0);
            w.hasSamples[currentSlot + 24] = true;
        }
    }
    if (!both) release(w, currentSlot + 24);
    w.workY.assign(size, 0.0);
    w.savedY.assign(size, 0.0);
    w.hasWorkY = true;
    if (both) {
        w.workX.assign(size, 0.0);
        w.savedX.assign(size, 0.0);
        w.hasWorkX = true;
    } else {
        w.workX.clear();
        w.savedX.clear();
        w.hasWorkX = false;
    }
    for (int i = 0; i <= n; ++i) {
        double y = 0, x = 0;
        if (constructed) {
            y = w.samples[m][i];
            if (both) x = w.samples[m + 24][i];
        } else {
            // The built-in profiles: the mark was set on them, whichever the
            // slot shows now.
            const double u = static_cast<double>(i) / w.ux;
            y = w.builtinProfiles[m](w, m, u);
            if (both) x = w.f(w.builtinXProfiles[m], m, u);
        }
        w.samples[currentSlot][i] = w.workY[i] = w.savedY[i] = y;
        if (both) w.samples[currentSlot + 24][i] = w.workX[i] = w.savedX[i] = x;
    }
    w.periods[currentSlot] = constructed ? w.constructedPeriods[m] : static_cast<double>(n) / w.ux;
    k.smoothPassesY = k.smoothPassesX = 0;
}

}  // namespace

void pickUp(WaveState& w, ConstructState& k, bool both, int width) {
    const int m = w.markedSlot;
    if (m < 0) return;
    const bool constructed = w.markedConstructed != 0;
    if (m == k.lastAcceptedSlot && constructed)
        copyLastAccepted(w, m, both);
    else
        sampleMarked(w, k, m, constructed, both);
    turnConstructed(w, w.currentSlot, width);
}

}  // namespace lw

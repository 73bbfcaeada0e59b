#include "construct/pick_up.h"

#include <cmath>
#include <cstddef>

#include "state/construct_state.h"
#include "state/wave_state.h"
#include "wave/selection.h"

namespace lw {
namespace {

void release(WaveState& w, int buffer) {
    w.wbp[buffer].clear();
    w.iscalloc[buffer] = 0;
}

// The last wave accepted: its samples copied as they are.
void copyLastAccepted(WaveState& w, int m, bool both) {
    const int nw = w.nw;
    if (m != nw) {
        w.wbp[nw] = w.wbp[m];
        w.iscalloc[nw] = 1;
        if (both) {
            w.wbp[nw + 24] = w.wbp[m + 24];
            w.iscalloc[nw + 24] = 1;
        } else {
            release(w, nw + 24);
        }
    }
    w.per[nw] = w.sperc[m];
}

// Any other marked wave: n + 1 samples of its profiles, one per 1/ux unit.
void sampleMarked(WaveState& w, ConstructState& k, int m, bool constructed, bool both) {
    const int nw = w.nw;
    const double period = constructed ? w.sperc[m] : w.sper[m];
    // A constructed period is a whole number of samples: rounding keeps its
    // closing sample where truncation could lose it to an error in the last bit.
    const int n = constructed ? static_cast<int>(std::lround(w.ux * period)) : static_cast<int>(w.ux * period);
    const std::size_t size = static_cast<std::size_t>(n) + 2;
    w.lenwbpy = n;
    if (!(m == nw && constructed)) {
        w.wbp[nw].assign(size, 0.0);
        w.iscalloc[nw] = 1;
        if (both) {
            w.wbp[nw + 24].assign(size, 0.0);
            w.iscalloc[nw + 24] = 1;
        }
    }
    if (!both) release(w, nw + 24);
    w.wbpy.assign(size, 0.0);
    w.swbpy.assign(size, 0.0);
    w.iscallocwbpy = 1;
    if (both) {
        w.wbpx.assign(size, 0.0);
        w.swbpx.assign(size, 0.0);
        w.iscallocwbpx = 1;
    } else {
        w.wbpx.clear();
        w.swbpx.clear();
        w.iscallocwbpx = 0;
    }
    for (int i = 0; i <= n; ++i) {
        double y = 0, x = 0;
        if (constructed) {
            y = w.wbp[m][i];
            if (both) x = w.wbp[m + 24][i];
        } else {
            // The built-in profiles: the mark was set on them, whichever the
            // slot shows now.
            const double u = static_cast<double>(i) / w.ux;
            y = w.sl[m](w, m, u);
            if (both) x = w.f(w.slxw[m], m, u);
        }
        w.wbp[nw][i] = w.wbpy[i] = w.swbpy[i] = y;
        if (both) w.wbp[nw + 24][i] = w.wbpx[i] = w.swbpx[i] = x;
    }
    w.per[nw] = constructed ? w.sperc[m] : static_cast<double>(n) / w.ux;
    k.dsmoothy = k.dsmoothx = 0;
}

}  // namespace

void pickUp(WaveState& w, ConstructState& k, bool both, int width) {
    const int m = w.markedwave;
    if (m < 0) return;
    const bool constructed = w.cordmarkedwave != 0;
    if (m == k.lastwdrawn && constructed)
        copyLastAccepted(w, m, both);
    else
        sampleMarked(w, k, m, constructed, both);
    turnConstructed(w, w.nw, width);
}

}  // namespace lw

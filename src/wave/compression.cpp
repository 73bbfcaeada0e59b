#include "wave/compression.h"

#include <cmath>

#include "state/constants.h"
#include "state/show_state.h"

namespace lw {

void remplittanxegx(ShowState& sh) {
    sh.tanxegx[0] = 0;
    for (int k = 1; k < 100; ++k) {
        // Fixed-point iteration towards the root in (k pi, k pi + pi/2).
        double x = k * pi;
        for (int i = 0; i < 20; ++i) x = std::atan(x) + k * pi;
        sh.tanxegx[k] = x;
    }
}

void computeCompressionRadius(ShowState& sh, int ux) {
    // nperiodcomp never leaves 0..99 here: screen-mode entry and the keys
    // lower it to 0 at the least.
    const int k = sh.nperiodcomp < 0 ? 0 : (sh.nperiodcomp > 99 ? 99 : sh.nperiodcomp);
    sh.lgh0comp = sh.tanxegx[k] / sh.omega;
    sh.lgh0compp = sh.lgh0comp * ux;
}

namespace {

bool tooWide(const ShowState& sh, int width) { return 2 * sh.lgh0compp > width - 1; }

}  // namespace

int lowerCompressionToFit(ShowState& sh, int ux, int width) {
    int lowered = 0;
    computeCompressionRadius(sh, ux);
    while (tooWide(sh, width) && sh.nperiodcomp > 0) {
        sh.nperiodcomp -= 1;
        ++lowered;
        computeCompressionRadius(sh, ux);
    }
    return lowered;
}

int stepCompressionFrequency(ShowState& sh, int dir, int ux, int width) {
    sh.sreduccomp = sh.omega * sh.omega * sh.reduccomp;
    sh.omega += dir * sh.pasomega;
    if (sh.omega < sh.miniomega) sh.omega = sh.miniomega;
    if (sh.omega > sh.maxiomega) sh.omega = sh.maxiomega;
    sh.reduccomp = sh.sreduccomp / (sh.omega * sh.omega);
    // A higher frequency only shrinks the radius.
    return dir < 0 ? lowerCompressionToFit(sh, ux, width) : 0;
}

void stepCompressionAmplitude(ShowState& sh, int dir) {
    sh.sreduccomp = sh.omega * sh.omega * sh.reduccomp + dir * sh.pasreduccomp;
    if (sh.sreduccomp < 0) sh.sreduccomp = 0;
    if (sh.sreduccomp > sh.maxireduccomp) sh.sreduccomp = sh.maxireduccomp;
    sh.reduccomp = sh.sreduccomp / (sh.omega * sh.omega);
}

bool moreCompressionNodes(ShowState& sh, int ux, int width) {
    // The table of node radii ends at 99 (never reached: far too wide).
    if (sh.nperiodcomp >= static_cast<int>(sh.tanxegx.size()) - 1) return false;
    sh.nperiodcomp += 1;
    computeCompressionRadius(sh, ux);
    if (!tooWide(sh, width)) return true;
    sh.nperiodcomp -= 1;
    computeCompressionRadius(sh, ux);
    return false;
}

bool fewerCompressionNodes(ShowState& sh) {
    const int before = sh.nperiodcomp;
    sh.nperiodcomp = sh.nperiodcomp - 1 < 1 ? 1 : sh.nperiodcomp - 1;
    return sh.nperiodcomp != before;
}

}  // namespace lw

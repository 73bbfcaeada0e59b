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

}  // namespace lw

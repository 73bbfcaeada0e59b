/*
 * Takes the node radii of the central wave as roots of tan x = x divided by omega, and keeps the
 * wave's diameter within the wave area while frequency, amplitude and node count change.
 * fillTanRoots has to run first, since the radii come from its table. The width test reads the
 * stored pixel radius, so computeCompressionRadius must follow a change of omega or node count
 * before that test means anything.
 */
#include "wave/compression.h"

#include <cmath>

#include "state/constants.h"
#include "state/show_state.h"

namespace lw {

void fillTanRoots(ShowState& sh) {
    sh.tanRoots[0] = 0;
    for (int k = 1; k < 100; ++k) {
        // Fixed-point iteration towards the root in (k pi, k pi + pi/2).
        double x = k * pi;
        // The error shrinks by about 1 / (1 + x^2) a pass, under 0.05 near the first root, so 20
        // passes exhaust double precision: k = 1 runs 3.1416, 4.4042, 4.4891, 4.4932 towards
        // 4.4934.
        for (int i = 0; i < 20; ++i) x = std::atan(x) + k * pi;
        sh.tanRoots[k] = x;
    }
}

void computeCompressionRadius(ShowState& sh, int ux) {
    // compressionNodes never leaves 0..99 here: screen-mode entry and the keys
    // lower it to 0 at the least.
    const int k = sh.compressionNodes < 0 ? 0 : (sh.compressionNodes > 99 ? 99 : sh.compressionNodes);
    sh.compressionRadius = sh.tanRoots[k] / sh.omega;
    sh.compressionRadiusPixels = sh.compressionRadius * ux;
}

namespace {

bool tooWide(const ShowState& sh, int width) { return 2 * sh.compressionRadiusPixels > width - 1; }

}  // namespace

int lowerCompressionToFit(ShowState& sh, int ux, int width) {
    int lowered = 0;
    computeCompressionRadius(sh, ux);
    while (tooWide(sh, width) && sh.compressionNodes > 0) {
        sh.compressionNodes -= 1;
        ++lowered;
        computeCompressionRadius(sh, ux);
    }
    return lowered;
}

int stepCompressionFrequency(ShowState& sh, int dir, int ux, int width) {
    // Taken before omega moves; doubling omega, for instance, then quarters compressionAmplitude.
    sh.compressionInvariant = sh.omega * sh.omega * sh.compressionAmplitude;
    sh.omega += dir * sh.omegaStep;
    if (sh.omega < sh.minOmega) sh.omega = sh.minOmega;
    if (sh.omega > sh.maxOmega) sh.omega = sh.maxOmega;
    sh.compressionAmplitude = sh.compressionInvariant / (sh.omega * sh.omega);
    // A higher frequency only shrinks the radius.
    return dir < 0 ? lowerCompressionToFit(sh, ux, width) : 0;
}

void stepCompressionAmplitude(ShowState& sh, int dir) {
    // Step and bounds apply to the product, so a step weighs the same at every frequency.
    sh.compressionInvariant = sh.omega * sh.omega * sh.compressionAmplitude + dir * sh.compressionAmplitudeStep;
    if (sh.compressionInvariant < 0) sh.compressionInvariant = 0;
    if (sh.compressionInvariant > sh.maxCompressionAmplitude) sh.compressionInvariant = sh.maxCompressionAmplitude;
    sh.compressionAmplitude = sh.compressionInvariant / (sh.omega * sh.omega);
}

bool moreCompressionNodes(ShowState& sh, int ux, int width) {
    // The table of node radii ends at 99 (never reached: far too wide).
    if (sh.compressionNodes >= static_cast<int>(sh.tanRoots.size()) - 1) return false;
    sh.compressionNodes += 1;
    computeCompressionRadius(sh, ux);
    if (!tooWide(sh, width)) return true;
    sh.compressionNodes -= 1;
    // Restores the radius of the old count, which the trial overwrote.
    computeCompressionRadius(sh, ux);
    return false;
}

bool fewerCompressionNodes(ShowState& sh) {
    const int before = sh.compressionNodes;
    sh.compressionNodes = sh.compressionNodes - 1 < 1 ? 1 : sh.compressionNodes - 1;
    return sh.compressionNodes != before;
}

}  // namespace lw

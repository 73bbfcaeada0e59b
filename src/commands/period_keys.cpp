/*
 * Sends + and - to one of two counts, the node circles or the half-periods, and then rewrites the
 * same field for either, even when the step was refused. In mode F1 the field is not written.
 */
#include "commands/period_keys.h"

#include "screen/status_fields.h"
#include "state/program.h"
#include "wave/compression.h"
#include "wave/selection.h"

namespace lw {

bool centralCompression(const Program& p) { return p.shows.showIndex == kShowCompression && !p.shows.planeWave; }

void compressionNodesKey(Program& p, int dir) {
    if (dir > 0)
        moreCompressionNodes(p.shows, p.waves.ux, p.screen.width);  // refused when the wave would not fit
    else
        fewerCompressionNodes(p.shows);
    if (p.screen.screenMode != kModeF1) writeHalfPeriods(p);
}

void periodKey(Program& p, int dir) {
    // Tested first, so here the half-periods stay untouched; with the plane wave on, the same show
    // steps the half-periods instead.
    if (centralCompression(p)) {
        compressionNodesKey(p, dir);
        return;
    }
    if (dir > 0)
        moreHalfPeriods(p.waves);  // refused beyond what the show allows
    else
        fewerHalfPeriods(p.waves);
    if (p.screen.screenMode != kModeF1) writeHalfPeriods(p);
}

}  // namespace lw

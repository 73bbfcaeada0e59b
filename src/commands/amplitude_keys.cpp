/*
 * One amplitude key press becomes either a step of the compression wave's own parameters or a step
 * of the ordinary factor, and the plot panel is redrawn in both cases.
 */
#include "commands/amplitude_keys.h"

#include "screen/function_plot.h"
#include "screen/status_fields.h"
#include "state/program.h"
#include "wave/compression.h"
#include "wave/show_switch.h"

namespace lw {

void amplitudeKey(Program& p, int axis, int dir) {
    ShowState& sh = p.shows;
    const int screenMode = p.screen.screenMode;
    // With the plane wave on, this show takes the ordinary factors too.
    if (sh.showIndex == kShowCompression && !sh.planeWave) {
        // The central compression wave: x X its frequency, y Y its amplitude.
        if (axis == 0) {
            const int lowered = stepCompressionFrequency(sh, dir, p.waves.ux, p.screen.width);
            // A result of 0 or less leaves the half-period field untouched.
            if (lowered > 0 && screenMode != 0) writeHalfPeriods(p);
        } else {
            stepCompressionAmplitude(sh, dir);
        }
    } else {
        stepAmplitudeFactor(p.screen, sh, p.waves, axis, dir);
    }
    drawFunctionPlot(p, screenMode);
}

}  // namespace lw

/*
 * Cycles the wave area's background and recolours the lines to suit it, parking the line colours
 * in two saved fields while the area is white.
 */
#include "commands/colour_keys.h"

#include "state/program.h"

namespace lw {

void nextBackground(Program& p) {
    ScreenState& s = p.screen;
    if (s.areaBackground == s.blackColour) {
        // On white the lines are drawn black; the moving systems keep a
        // distinct colour if they had one.
        s.areaBackground = s.whiteColour;
        s.savedWaveColour = s.waveColour;
        s.savedMovingColour = s.movingColour;
        // Must be read before waveColour is overwritten on the next line.
        const bool same = s.movingColour == s.waveColour;
        s.waveColour = s.blackColour;
        s.movingColour = same ? s.blackColour : s.defaultBackground;
    } else if (s.areaBackground == s.whiteColour) {
        s.areaBackground = s.defaultBackground;
        s.waveColour = s.savedWaveColour;
        // A toggle made with C on white is lost here, because the colour saved on leaving black
        // comes back.
        s.movingColour = s.savedMovingColour;
    } else if (s.areaBackground == s.defaultBackground) {
        s.areaBackground = s.blackColour;
    }
    // The label options follow whichever branch ran, so their background matches the area.
    s.clockOption.bg = s.areaBackground;
    s.unitOption.bg = s.areaBackground;
}

void toggleMovingColour(Program& p) {
    ScreenState& s = p.screen;
    const bool same = s.movingColour == s.waveColour;
    if (s.areaBackground == s.whiteColour)
        s.movingColour = same ? s.defaultBackground : s.blackColour;
    else
        s.movingColour = same ? s.orangeColour : s.waveColour;
}

}  // namespace lw

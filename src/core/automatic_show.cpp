/*
 * Feeds two scripted key sequences into the loop's keyCode, one key per call, each tracked by an
 * entry index and a repeat count. Stopping the show hands over to the launch script, which runs
 * out, while the show script wraps round to its start.
 */
#include "core/automatic_show.h"

#include "commands/dispatch.h"
#include "core/show_script.h"
#include "display/events.h"
#include "screen/function_plot.h"
#include "state/program.h"
#include "wave/motion.h"

namespace lw {

void automaticShowFrame(Program& p) {
    AutoShowState& a = p.autoshow;
    if (!a.showRunning) return;
    if (p.loop.lastEvent.flags & (gfx::M_KEYPRESS | gfx::M_LEFT_DOWN)) {
        stopAutomaticShow(p);
        return;
    }
    // The pause clock is monotonic: setting the system clock neither freezes
    // nor skips the show.
    const std::int64_t waited = p.gx.pauseClockMs() - a.pauseStart;
    // The pause length is in seconds, the clock in milliseconds; a length of 0 asks for a key at
    // the next check.
    if (static_cast<double>(waited) >= a.pauseLength * 1000.0) a.showWantsKey = true;
}

void stopAutomaticShow(Program& p) {
    AutoShowState& a = p.autoshow;
    a.showRunning = false;
    a.showWantsKey = false;
    a.launchPlaying = true;
    drawFunctionPlot(p, p.screen.screenMode);  // without its "Automatic show" line
}

void playLaunchScript(Program& p) {
    stopAutomaticShow(p);
    while (p.autoshow.launchPlaying) {
        framePrelude(p.motion, p.waves, p.shows, p.screen);
        takeLaunchKey(p);
        dispatch(p);
    }
    p.loop.keyCode = -1;
}

void takeLaunchKey(Program& p) {
    AutoShowState& a = p.autoshow;
    p.loop.keyCode = -1;
    if (a.launchEntry < kLaunchScriptLength) {
        p.loop.keyCode = launchScriptKeys[a.launchEntry];
        // The key is taken before the count is tested, so an entry with repeat count 3 gives three
        // keys.
        if (++a.launchRepeats >= launchScriptRepeats[a.launchEntry]) {
            ++a.launchEntry;
            a.launchRepeats = 0;
        }
    }
    // Cleared in the same call that hands out the last key, which playLaunchScript still
    // dispatches before its loop ends.
    if (a.launchEntry >= kLaunchScriptLength) a.launchPlaying = false;
}

void takeShowKey(Program& p) {
    AutoShowState& a = p.autoshow;
    while (showScriptRepeats[a.showEntry] <= 0) a.showEntry = (a.showEntry + 1) % kShowScriptLength;
    p.loop.keyCode = showScriptKeys[a.showEntry];
    ++a.showRepeats;
    // Repeats of one entry follow without a pause; only the last one sets a length.
    a.pauseLength = 0;
    a.showWantsKey = false;
    if (a.showRepeats >= showScriptRepeats[a.showEntry]) {
        a.pauseStart = p.gx.pauseClockMs();
        // Read before showEntry moves on, since the pause belongs to the entry just finished.
        a.pauseLength = showScriptPauses[a.showEntry];
        a.showRepeats = 0;
        a.showEntry = (a.showEntry + 1) % kShowScriptLength;
    }
}

}  // namespace lw

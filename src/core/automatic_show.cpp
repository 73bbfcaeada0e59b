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
    if (a.automatic == 0) return;
    if (p.loop.evt.flags & (gfx::M_KEYPRESS | gfx::M_LEFT_DOWN)) {
        stopAutomaticShow(p);
        return;
    }
    // The pause clock is monotonic: setting the system clock neither freezes
    // nor skips the show.
    const std::int64_t waited = p.gx.pauseClockMs() - a.tempd;
    if (static_cast<double>(waited) >= a.tempmax * 1000.0) a.suitesh = 1;
}

void stopAutomaticShow(Program& p) {
    AutoShowState& a = p.autoshow;
    a.automatic = 0;
    a.suitesh = 0;
    a.startingl = 1;
    drawxyfct(p, p.screen.md);  // without its "Automatic show" line
}

void playLaunchScript(Program& p) {
    stopAutomaticShow(p);
    while (p.autoshow.startingl != 0) {
        framePrelude(p.motion, p.waves, p.shows, p.screen);
        takeLaunchKey(p);
        dispatch(p);
    }
    p.loop.ch = -1;
}

void takeLaunchKey(Program& p) {
    AutoShowState& a = p.autoshow;
    p.loop.ch = -1;
    if (a.ilkey < nbrofkeys) {
        p.loop.ch = launchedkey[a.ilkey];
        if (++a.irkey >= nbrofrepeat[a.ilkey]) {
            ++a.ilkey;
            a.irkey = 0;
        }
    }
    if (a.ilkey >= nbrofkeys) a.startingl = 0;
}

void takeShowKey(Program& p) {
    AutoShowState& a = p.autoshow;
    while (nbrrkey[a.iskey] <= 0) a.iskey = (a.iskey + 1) % lgshow;
    p.loop.ch = showkeys[a.iskey];
    ++a.irskey;
    a.tempmax = 0;
    a.suitesh = 0;
    if (a.irskey >= nbrrkey[a.iskey]) {
        a.tempd = p.gx.pauseClockMs();
        a.tempmax = delaikey[a.iskey];
        a.irskey = 0;
        a.iskey = (a.iskey + 1) % lgshow;
    }
}

}  // namespace lw

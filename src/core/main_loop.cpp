#include "core/main_loop.h"

#include "commands/dispatch.h"
#include "core/startup.h"
#include "gfx/events.h"
#include "screen/box_names.h"
#include "screen/mouse_keys.h"
#include "screen/wave_area_layout.h"
#include "shows/line_view.h"
#include "shows/system_labels.h"
#include "state/program.h"
#include "wave/motion.h"

namespace lw {
namespace {

// t advances once at least delai units of processor time have passed; a clock
// that jumps backwards counts by its distance, so the animation never stalls.
void advanceTime(Program& p) {
    LoopState& lp = p.loop;
    std::int64_t d = p.gx.uclock() - lp.lastclock;
    if (d < 0) d = lp.lastclock - p.gx.uclock();
    if (d >= lp.delai) {
        p.motion.t += p.motion.dt;
        lp.lastclock = p.gx.uclock();
    }
}

}  // namespace

bool frame(Program& p) {
    ScreenState& s = p.screen;
    s.sg.clear(s.bkw);
    framePrelude(p);
    drawSystemLabels(p);
    if (p.shows.whatisshow <= 1) drawLineShow(p);
    gfx::bitBlt(p.scr(), 0, 0, s.sg, 0, 0, s.width - 1, s.height - 1);
    drawDistanceValues(p);
    advanceTime(p);
    p.loop.evt = p.gx.getEvent();

    const gfx::MouseEvent& e = p.loop.evt;
    return (e.flags & (gfx::M_KEYPRESS | gfx::M_LEFT_DOWN | gfx::M_LEFT_UP | gfx::M_RIGHT_DOWN)) != 0 ||
           (e.buttons & gfx::M_LEFT) != 0 || p.autoshow.startingl != 0 || p.autoshow.suitesh != 0;
}

void takeKey(Program& p) {
    LoopState& lp = p.loop;
    lp.ch = givemousekey(p, kBoxWave0, p.panel.lastbox);
    if (lp.evt.flags & gfx::M_KEYPRESS) lp.ch = lp.evt.key;  // a key press wins over the mouse
    rightButtonRules(p);
}

bool turn(Program& p, long long maxFrames) {
    for (long long n = 0;; ++n) {
        if (maxFrames >= 0 && n >= maxFrames) return false;
        if (frame(p)) break;
    }
    takeKey(p);
    dispatch(p);
    return true;
}

int run(Program& p) {
    startup(p);
    while (p.loop.running) turn(p);
    p.gx.mouseUninit();
    return 0;
}

}  // namespace lw

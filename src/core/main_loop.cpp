#include "core/main_loop.h"

#include <algorithm>
#include <cmath>

#include "commands/dispatch.h"
#include "commands/screen_mode_keys.h"
#include "core/automatic_show.h"
#include "core/startup.h"
#include "display/events.h"
#include "screen/box_names.h"
#include "screen/mouse_keys.h"
#include "screen/wave_area_layout.h"
#include "shows/clocks.h"
#include "shows/compression_view.h"
#include "shows/grid_view.h"
#include "shows/lattice_views.h"
#include "shows/line_view.h"
#include "shows/surface_view.h"
#include "state/program.h"
#include "wave/motion.h"

namespace lw {
namespace {

// t advances once at least frameDelay units of uclock have passed; a clock
// that jumps backwards counts by its distance, so the animation never stalls.
void advanceTime(Program& p) {
    LoopState& lp = p.loop;
    std::int64_t d = p.gx.uclock() - lp.lastAdvance;
    if (d < 0) d = lp.lastAdvance - p.gx.uclock();
    if (d >= lp.frameDelay) {
        p.motion.t += p.motion.dt;
        lp.lastAdvance = p.gx.uclock();
    }
}

// The current show's renderer.
void drawShow(Program& p) {
    switch (p.shows.showIndex) {
        case 0:
        case 1: drawLineShow(p, p.screen.waveArea); break;
        case 2: drawGridView(p, p.screen.waveArea); break;
        case 3: drawCompressionView(p, p.screen.waveArea); break;
        case 4: drawSurfaceView(p, p.screen.waveArea); break;
        case 5: drawSmallScreenView(p, p.screen.waveArea); break;
        case 6: drawGreyView(p, p.screen.waveArea); break;
        default: break;
    }
}

}  // namespace

std::int64_t frameSlot(const Program& p) {
    const double pace = p.loop.pace;
    if (!(pace > 0)) return 0;
    const double step = defaultTimeStep(p.motion, p.screen.screenMode, p.shows.showIndex > 1);
    return std::max<std::int64_t>(1, std::llround(gfx::FramePacer::kUnitsPerSecond * step / pace));
}

bool frame(Program& p) {
    ScreenState& s = p.screen;
    // Frames that fall between two pictures of the screen do the model's
    // work only: nobody would see them drawn.
    const bool shown = p.loop.pacer.beginFrame(p.gx, frameSlot(p));
    // Only what the last frame drew is cleared, and only what changed is
    // copied to the screen, unless something else drew over the wave area
    // there since (a question, a new screen mode): then all of it.
    if (shown) s.waveArea.clearDrawn(s.areaBackground);
    framePrelude(p.motion, p.waves, p.shows, p.screen);
    if (shown) {
        drawClockBlock(p, p.screen.waveArea);
        drawShow(p);
        const gfx::Rect& over = p.scr().touched();
        if (p.scr().tracksDamage() && (over.empty() || over.y1 >= s.height || over.x1 >= s.width))
            gfx::blitChanges(p.scr(), s.waveArea);
        else
            gfx::bitBlt(p.scr(), 0, 0, s.waveArea, 0, 0, s.width - 1, s.height - 1);
        p.scr().resetTouched();
        drawDistanceValues(p);
    }
    advanceTime(p);
    p.loop.pacer.endFrame(p.gx);
    p.loop.lastEvent = p.gx.getEvent(shown);
    automaticShowFrame(p);

    const gfx::MouseEvent& e = p.loop.lastEvent;
    return (e.flags & (gfx::M_KEYPRESS | gfx::M_LEFT_DOWN | gfx::M_LEFT_UP | gfx::M_RIGHT_DOWN)) != 0 ||
           (e.buttons & gfx::M_LEFT) != 0 || p.autoshow.launchPlaying || p.autoshow.showWantsKey;
}

void takeKey(Program& p) {
    LoopState& lp = p.loop;
    const AutoShowState& a = p.autoshow;
    if (a.launchPlaying && !a.showRunning) {
        takeLaunchKey(p);  // what the user gives meanwhile is lost
    } else {
        lp.keyCode = mouseKey(p, kBoxWave0, p.panel.lastClickableBox);
        if (lp.lastEvent.flags & gfx::M_KEYPRESS) lp.keyCode = lp.lastEvent.key;  // a key press wins over the mouse
    }
    if (a.showWantsKey && a.showRunning) takeShowKey(p);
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

int run(Program& p, const RunStart& start) {
    p.loop.pace = start.pace;
    p.loop.pacer.setFpsLimit(start.fps);
    startup(p);
    if (!start.demo) playLaunchScript(p);
    // The mode asked for, as its key enters it (after the launch script, whose
    // third system brings the small modes up to mode 3).
    if (start.screenMode != p.screen.screenMode) screenModeKey(p, start.screenMode);
    while (p.loop.running) turn(p);
    p.gx.mouseUninit();
    return 0;
}

}  // namespace lw

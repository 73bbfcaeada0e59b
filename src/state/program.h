// The whole program: one body of state living for the whole run, and the
// back end it draws on.
#pragma once

#include "display/display.h"
#include "language/language.h"
#include "state/autoshow_state.h"
#include "state/clock_state.h"
#include "state/construct_state.h"
#include "state/help_state.h"
#include "state/loop_state.h"
#include "state/motion_state.h"
#include "state/panel_state.h"
#include "state/screen_state.h"
#include "state/show_state.h"
#include "state/wave_state.h"

namespace lw {

struct Program {
    explicit Program(gfx::Display& display) : gx(display) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    gfx::Display& gx;
    ScreenState screen;
    PanelState panel;
    WaveState waves;
    MotionState motion;
    ShowState shows;
    ClockState clocks;
    ConstructState construct;
    AutoShowState autoshow;
    HelpState help;
    LoopState loop;
    gfx::Language language;  // the texts' language, chosen once at start-up

    gfx::Context& scr() { return gx.screen(); }
};

// A text of the program in its language.
inline const char* tr(const Program& p, const char* original) { return gfx::translate(p.language, original); }

}  // namespace lw

// The whole program: one body of state living for the whole run, and the
// back end it draws on.
#pragma once

#include "core/autoshow_state.h"
#include "core/loop_state.h"
#include "construct/construct_state.h"
#include "gfx/display.h"
#include "screen/help_state.h"
#include "screen/panel_state.h"
#include "screen/screen_state.h"
#include "shows/clock_state.h"
#include "shows/show_state.h"
#include "wave/motion_state.h"
#include "wave/wave_state.h"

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
    AutoShowState autoshow;
    HelpState help;
    ConstructState construct;
    LoopState loop;

    gfx::Context& scr() { return gx.screen(); }
};

}  // namespace lw

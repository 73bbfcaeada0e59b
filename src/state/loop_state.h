// State of the main loop: the key of the turn, the last event, frame timing.
#pragma once

#include <cstdint>

#include "gfx/events.h"

namespace lw {

struct LoopState {
    int ch = -1;          // key code handled in this turn; -1 for none
    gfx::MouseEvent evt;  // the event polled by the last frame
    std::int64_t lastclock = 0;  // uclock at the last advance of t
    int delai = 0;        // least processor time between two advances of t
    int ddelai = 1000;    // step of delai
    bool running = true;  // cleared when the user confirms the exit
};

}  // namespace lw

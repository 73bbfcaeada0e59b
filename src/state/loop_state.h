// State of the main loop: the key of the turn, the last event, frame timing.
#pragma once

#include <cstdint>

#include "display/events.h"
#include "display/frame_pacer.h"

namespace lw {

struct LoopState {
    int keyCode = -1;          // key code handled in this turn; -1 for none
    gfx::MouseEvent lastEvent;  // the event polled by the last frame
    std::int64_t lastAdvance = 0;  // uclock at the last advance of t
    int frameDelay = 0;        // least time between two advances of t, in uclock units
    int frameDelayStep = 1000;    // step of frameDelay
    bool running = true;  // cleared when the user confirms the exit

    // Units of t a second at the default step of the screen mode and show
    // family: the frames are slotted so. 0: frames back to back, never
    // sleeping, each one drawn and shown.
    double pace = kDefaultPace;
    static constexpr double kDefaultPace = 1.0;
    gfx::FramePacer pacer;  // the frames' schedule, shared with the modal loops
};

}  // namespace lw

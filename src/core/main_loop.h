// The main loop: frames drawn until an input asks for a key, then the key
// taken and dispatched. Split into steps so tests can run one at a time.
#pragma once

#include <cstdint>

#include "state/loop_state.h"

namespace lw {

struct Program;

// uclock units of one frame: at the default time step of the current screen
// mode and show family, t then advances by p.loop.pace units a second.
// 0 with pace 0: frames back to back.
std::int64_t frameSlot(const Program& p);
// One frame, in its slot of time; returns true when the inner loop ends (a
// key is wanted).
bool frame(Program& p);
// Takes the key code of this turn into p.loop.keyCode.
void takeKey(Program& p);
// Frames until a key is wanted (at most maxFrames; false if none was wanted),
// then the key taken and dispatched.
bool turn(Program& p, long long maxFrames = -1);
// How a run begins: the screen mode entered after start-up (0 to 4, as keys
// F1 to F5), whether the automatic show plays, and the frames' pace.
struct RunStart {
    int screenMode = 3;
    bool demo = true;
    double pace = LoopState::kDefaultPace;  // units of t a second at the default step; 0: never sleep
    int fps = 0;        // at most this many pictures a second; 0: the screen's rate
};

// Start-up, then turns until the user confirms the exit; returns the status.
int run(Program& p, const RunStart& start = {});

}  // namespace lw

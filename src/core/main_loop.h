// The main loop: frames drawn until an input asks for a key, then the key
// taken and dispatched. Split into steps so tests can run one at a time.
#pragma once

namespace lw {

struct Program;

// One frame; returns true when the inner loop ends (a key is wanted).
bool frame(Program& p);
// Takes the key code of this turn into p.loop.ch.
void takeKey(Program& p);
// Frames until a key is wanted (at most maxFrames; false if none was wanted),
// then the key taken and dispatched.
bool turn(Program& p, long long maxFrames = -1);
// Start-up, then turns until the user confirms the exit; returns the status.
int run(Program& p);

}  // namespace lw

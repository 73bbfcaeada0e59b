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
// How a run begins: the screen mode entered after start-up (0 to 4, as keys
// F1 to F5) and whether the automatic show plays.
struct RunStart {
    int md = 3;
    bool demo = true;
};

// Start-up, then turns until the user confirms the exit; returns the status.
int run(Program& p, const RunStart& start = {});

}  // namespace lw

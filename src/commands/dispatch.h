// The key dispatch: one ordered pass of tests over the key code of the turn.
#pragma once

namespace lw {

struct Program;

// Runs every row of the command table, in order, on p.loop.keyCode. A handler may
// rewrite the key code so that a later row of the same pass fires for the new code.
void dispatch(Program& p);

// Whether some row of the command table is for `code`, whatever its guard.
bool hasRow(int code);

}  // namespace lw

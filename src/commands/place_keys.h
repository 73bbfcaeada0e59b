// Keys r R m M: where the waves stand in the wave area.
#pragma once

namespace lw {

struct Program;

// r (dir -1) and R (+1): the waves 2 pixels left or right. The next frame
// shows the change.
void originKey(Program& p, int dir);
// m (dir +1) and M (-1): the system lines apart or together.
void linesKey(Program& p, int dir);

}  // namespace lw

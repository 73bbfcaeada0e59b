// Mouse clicks on the panel turned into the keys the boxes stand for.
#pragma once

namespace lw {

struct Program;

// The box under the pointer of the last event among boxes first..last (the
// highest numbered one hit, so a sub-box wins over its container), or -1.
// An outline itself belongs to no box.
int boxUnderPointer(const Program& p, int first, int last);

// The key given by the last event on boxes first..last, or -1: wave boxes
// answer the press, release keys a release inside the box pressed, repeat
// keys the press and then, while held, after repeatDelays[0] and every repeatDelays[1].
int mouseKey(Program& p, int first, int last);

// The box held by the left button let go without its key, unlit again, as
// when the pointer leaves it; nothing when no box is held.
void letGoHeldBox(Program& p);

// After the key of the turn is taken: a right click marks the current wave,
// or stands for one of the keys ',', ';' and ':' on the s, S and H boxes.
void rightButtonRules(Program& p);

}  // namespace lw

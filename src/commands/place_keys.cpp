/*
 * Moves the wave origin directly by 2 pixels, and the lines through moveLines.
 */
#include "commands/place_keys.h"

#include "state/program.h"
#include "wave/places.h"

namespace lw {

void originKey(Program& p, int dir) { p.screen.origin += 2.0 * dir; }

void linesKey(Program& p, int dir) { moveLines(p.screen, p.motion, dir); }

}  // namespace lw

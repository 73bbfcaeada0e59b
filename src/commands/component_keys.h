// Keys >, <, &: which travelling components of the wave are drawn.
#pragma once

namespace lw {

struct Program;

// Only the outgoing component (0), only the incoming one (1), both (2).
void componentKey(Program& p, int componentMode);

}  // namespace lw

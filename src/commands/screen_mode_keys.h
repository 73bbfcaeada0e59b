// F1 to F5: screen modes 0 to 4; in the current mode, the next show.
#pragma once

namespace lw {

struct Program;

void screenModeKey(Program& p, int n);

}  // namespace lw

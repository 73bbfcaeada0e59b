// Key A: the automatic show starts again from its first entry.
#pragma once

namespace lw {

struct Program;

void restartAutomaticShow(Program& p);  // A

}  // namespace lw

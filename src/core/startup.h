// Start-up: from the load values to the first frame of the main loop.
#pragma once

namespace lw {

struct Program;

void startup(Program& p);

}  // namespace lw

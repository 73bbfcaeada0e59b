// Keys L and I: the next show, and the shows stepped through to show 1/7.
#pragma once

namespace lw {

struct Program;

void nextShow(Program& p);   // L
void firstShow(Program& p);  // I: forward, one full switch at a time, to show 1/7

}  // namespace lw

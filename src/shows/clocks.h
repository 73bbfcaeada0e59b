// The clock block drawn every frame right after the frame prelude, before
// the show draws its waves: each shown system's label and its clocks, with
// their time labels and unit labels.
#pragma once

namespace gfx {
class Context;
}

namespace lw {

struct Program;

// snprintf of one double with a "%.Nf" format into a fixed buffer; a value
// that rounds to zero reads 0, never -0. Returns the length of the text.
int formatReading(char* out, int size, const char* format, double value);
// The same for "%.Nf" with N `decimals`, without printf for N up to 9.
int formatReading(char* out, int size, int decimals, double value);

// Each shown system in the order S0, S2, S1: its label, then its clocks.
void drawClockBlock(const Program& p, gfx::Context& waveArea);

// The clocks of system 0, 1 or 2 on its line: a tick at each, its time above
// it and its place from the units origin below it, read upward; flat in
// shows 1/7 to 4/7, in the projected plane in shows 5/7 to 7/7.
void drawClocks(const Program& p, gfx::Context& waveArea, int system);

}  // namespace lw

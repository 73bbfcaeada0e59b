// Keys + and -: one more or one fewer period of the wave, or node circle of
// the central compression wave.
#pragma once

namespace lw {

struct Program;

// The central compression wave (show 4/7 without the plane wave) is on.
bool centralCompression(const Program& p);
// dir +1 for +, -1 for -, on the node circles of the central compression wave.
void compressionNodesKey(Program& p, int dir);
// dir +1 for +, -1 for -: the node circles of the central compression wave,
// or else the half-periods of the current wave.
void periodKey(Program& p, int dir);

}  // namespace lw

// The compression wave of show 4/7: the radii of its nodes.
#pragma once

namespace lw {

struct ShowState;

// tanRoots[0] = 0, then the positive roots of tan x = x.
void fillTanRoots(ShowState& sh);
// compressionRadius and compressionRadiusPixels from compressionNodes and omega.
void computeCompressionRadius(ShowState& sh, int ux);
// Lowers compressionNodes until the wave fits a wave area `width` pixels wide
// (it stops at 0, where the radius is 0); returns how many it came down.
int lowerCompressionToFit(ShowState& sh, int ux, int width);

// Keys of the central compression wave. The frequency omega one step down
// (dir -1) or up (+1) within its bounds, its amplitude omega^2 compressionAmplitude kept;
// a lower frequency widens the wave, which is then made to fit.
int stepCompressionFrequency(ShowState& sh, int dir, int ux, int width);
// The amplitude omega^2 compressionAmplitude one step down or up, between 0 and
// maxCompressionAmplitude.
void stepCompressionAmplitude(ShowState& sh, int dir);
// One node circle more, only if the wave still fits; one fewer, not below 1.
// Return whether compressionNodes changed.
bool moreCompressionNodes(ShowState& sh, int ux, int width);
bool fewerCompressionNodes(ShowState& sh);

}  // namespace lw

// Choosing the wave drawn: the current slot, its profile and components, and
// the two groups of slots shown in the wave boxes.
#pragma once

namespace lw {

struct Program;

// Makes slot `wave` (the current slot currentSlot) the one the renderers draw, with
// the components of mode componentMode: 0 outgoing only, 1 incoming only, anything
// else both. Given again by the wave key that chose it last (the code of
// the turn equal to `clicked`), a slot with a constructed wave swaps its
// built-in profile for that wave or back, and the wave boxes are drawn again.
// Then its factors, half-periods, the half-periods field and the function
// plot follow.
void selectWave(Program& p, int wave, int componentMode, int screenMode);

// Wave keys 0 to 9, a, b (k = 0..11): slot k of the displayed group becomes
// current, its box lit instead of the old one.
void waveKey(Program& p, int k);

// Key F: the other group of slots in the wave boxes, and the slot at the same
// place in it current.
void switchGroupKey(Program& p);
// Key N while the second group is shown: hands its work on to F, later in
// the same pass.
bool secondGroupShown(const Program& p);
void firstGroupKey(Program& p);

}  // namespace lw

// Taking the marked wave as the start of a new one in the current slot.
#pragma once

namespace lw {

struct WaveState;
struct ConstructState;

// Slot currentSlot gets the marked wave's transverse profile (both: also the one
// along the string) as samples and becomes a constructed wave; `width` is
// the wave area's. The last wave accepted, marked as constructed, is copied
// as it is; any other marked wave is sampled every 1/ux unit over its period.
// The working copies hold the new samples and the smoothing counts restart,
// except for the last wave accepted, which they still hold.
void pickUp(WaveState& w, ConstructState& k, bool both, int width);

}  // namespace lw

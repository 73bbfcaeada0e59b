// The compression wave of show 4/7: the radii of its nodes.
#pragma once

namespace lw {

struct ShowState;

// tanxegx[0] = 0, then the positive roots of tan x = x.
void remplittanxegx(ShowState& sh);
// lgh0comp and lgh0compp from nperiodcomp and omega.
void computeCompressionRadius(ShowState& sh, int ux);

}  // namespace lw

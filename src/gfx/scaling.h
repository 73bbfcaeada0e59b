// The program's screen enlarged in the window: every program pixel an N x N
// block, the picture centred when the window is larger (full screen), and the
// desktop pointer mapped back to program pixels.
#pragma once

#include "gfx/context.h"
#include "gfx/present.h"

namespace gfx {

constexpr int kMaxScale = 8;

// Where the picture stands in the window.
struct Placement {
    int scale = 1;
    int ox = 0, oy = 0;  // window pixel of the picture's top left
};

// The largest whole scale, at most kMaxScale, at which a w x h picture fits
// into W x H; at least 1 even when nothing fits.
int fittingScale(int w, int h, int W, int H);

// A w x h picture in a W x H window at the scale wanted, or the largest that
// fits when that does not; centred, black around it.
Placement placePicture(int w, int h, int W, int H, int wanted);

// A window coordinate as a program coordinate along an axis of `size` program
// pixels: inside a block, that block's pixel; outside the picture, its edge.
int toProgram(int window, int offset, int scale, int size);

// The window rectangle that program rectangle r covers.
Rect toWindow(const Rect& r, const Placement& p);

// Copies program rectangle r of src, enlarged, into dst at its place.
void enlarge(const PixelRows& src, const Rect& r, const PixelRows& dst, const Placement& p);

}  // namespace gfx

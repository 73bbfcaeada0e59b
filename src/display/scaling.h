// The program's screen enlarged in the window: every program pixel an N x N
// block, the picture centred when the window is larger (full screen), and the
// desktop pointer mapped back to program pixels.
#pragma once

#include "gfx/context.h"
#include "display/present.h"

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

// A rectangle of the desktop, in desktop pixels; w, h 0 when not known.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    bool known() const { return w > 0 && h > 0; }
};

// What a window manager puts around a window: its title bar and borders, in
// desktop pixels. All 0 without a manager, and until the manager has framed
// the window.
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Frame&) const = default;
};

// The desktop the window opens on, as the window system describes it.
struct Desktop {
    Area screen;   // the whole screen
    Area usable;   // without the desktop's panels and docks
    bool manager = true;  // a window manager places windows and makes them full screen
    Frame frame;   // the frame the window has (or is taken to get)
};

// How the window for a w x h picture stands on the desktop.
struct WindowPlan {
    int scale = 1;       // the window's scale: its size is w * scale x h * scale
    int lowered = 0;     // the scale asked for, when it did not fit and `scale` is less; else 0
    Area window;         // the window's place and size when not full screen
    // Full screen: asked of the window manager, or (with none to ask) the
    // program's own window without a border over the whole screen.
    bool managerFullscreen = true;
    Area fullscreen;
};

// The window for a w x h picture: at the scale asked for (1 to kMaxScale) when
// that fits the usable desktop with the window's frame around it, else (and
// when asked is 0) at the largest that fits; framed and centred on the usable
// desktop, and with the frame's top left on it when even scale 1 does not
// fit. A desktop of unknown size takes the request as it is. `window` is the
// window's inside, without the frame.
WindowPlan planWindow(int w, int h, int asked, const Desktop& d);

// The window's inside `window` moved, as little as it takes, so that its
// frame lies on the usable desktop; where the frame is larger than the
// desktop, its top left is kept on it.
Area keepOnDesktop(const Area& window, const Frame& f, const Area& usable);

// The window rectangle that program rectangle r covers.
Rect toWindow(const Rect& r, const Placement& p);

// The window rectangle that program rectangle r covers, cut to a W x H
// window; empty when none of it is inside.
Rect toWindow(const Rect& r, const Placement& p, int W, int H);

// Copies program rectangle r of src, enlarged, into dst at its place; what
// falls outside dst (a window smaller than the picture) is left out.
void enlarge(const PixelRows& src, const Rect& r, const PixelRows& dst, const Placement& p);

}  // namespace gfx

// The program's screen shown in a window of any size: at the largest whole
// scale that fits (at least 1), centred on black, and cut at the window's
// right and bottom edges when even scale 1 does not fit. Both desktop back
// ends and the headless one (for tests and the fuzzer) present through it,
// so that no window size can make a present write or send outside the
// window's pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/context.h"
#include "display/present.h"
#include "display/scaling.h"

namespace gfx {

class WindowView {
public:
    // The window is now W x H pixels (a new window, a resize, a new surface)
    // and shows nothing known: the picture is placed anew, and the next
    // present fills the window.
    void layOut(int screenW, int screenH, int W, int H);

    // The window lost what it showed (an expose): the next present fills it.
    void forget() {
        presenter_.forget();
        fillWhole_ = true;
    }

    const Placement& placement() const { return place_; }
    // The picture is not the window pixel for pixel: the comparison runs on a
    // copy at the program's size.
    bool enlarged() const { return place_.scale != 1 || place_.ox != 0 || place_.oy != 0; }

    // What a present must send.
    struct Sent {
        bool whole = false;  // all of the window
        SentRects rects;     // otherwise these, in window pixels, each inside the window
    };

    // Brings `win` up to date with the screen, `cursor` (in program pixels)
    // on top. `win` is the window's pixels; a size other than the one laid out
    // is laid out first.
    Sent present(const Context& screen, const Rect& damage, const CursorLook& cursor, const PixelRows& win);

    // A window coordinate as a program coordinate (the picture's edge outside it).
    int programX(int windowX) const { return toProgram(windowX, place_.ox, place_.scale, screenW_); }
    int programY(int windowY) const { return toProgram(windowY, place_.oy, place_.scale, screenH_); }

private:
    Placement place_;
    int screenW_ = 0, screenH_ = 0;
    int winW_ = 0, winH_ = 0;
    // Enlarged: the window as it is, at the program's size.
    std::vector<std::uint32_t> frame_;
    // The whole window is to be filled and sent once (the black around the
    // picture too).
    bool fillWhole_ = true;
    Presenter presenter_;
};

}  // namespace gfx

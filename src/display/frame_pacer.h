// Keeps the frames of a loop on a steady schedule of the back end's clock:
// each frame has a slot of wall time and the loop sleeps out what the frame
// left of it; only the frames that fall on the screen's refresh are shown.
// Modal loops wait for events on the same schedule instead of spinning.
#pragma once

#include <cstdint>
#include <limits>

#include "display/events.h"

namespace gfx {

class Display;

class FramePacer {
public:
    static constexpr std::int64_t kUnitsPerSecond = 4'000'000;  // of uclock
    // Frames that fell behind their slots run back to back, but never try to
    // catch up more than this: a stall gives no burst of fast motion after it.
    static constexpr std::int64_t kMostCatchUp = kUnitsPerSecond / 10;

    // At most this many pictures shown a second (0: as many as the screen
    // refreshes).
    void setFpsLimit(int fps) { fps_ = fps < 0 ? 0 : fps; }
    int fpsLimit() const { return fps_; }

    // Starts a frame whose slot lasts `slot` uclock units; 0 runs frames back
    // to back, every one shown (with an fps limit, slotted at that rate).
    // Returns whether this frame's picture will be shown, that is whether it
    // is worth drawing.
    bool beginFrame(Display& d, std::int64_t slot);
    // Sleeps out the rest of the frame's slot.
    void endFrame(Display& d);
    // Whether the frame begun last is shown.
    bool shown() const { return shown_; }

    // One event for a modal loop: when none is queued, first waits for one,
    // at most one slot of the last frames (or until `until`, if sooner).
    // Unpaced, it polls at once, as the loop it came from did.
    MouseEvent modalEvent(Display& d, std::int64_t until = std::numeric_limits<std::int64_t>::max());

    // uclock units between two shown pictures (0: every frame is shown).
    std::int64_t presentGap(Display& d) const;

private:
    int fps_ = 0;
    std::int64_t slot_ = 0;     // of the frame begun last; 0 unpaced
    std::int64_t slotEnd_ = 0;  // when that frame's slot ends
    bool started_ = false;
    std::int64_t nextPresent_ = 0;  // the earliest time of the next shown picture
    bool shown_ = true;
};

}  // namespace gfx

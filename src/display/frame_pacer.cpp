#include "display/frame_pacer.h"

#include <algorithm>

#include "display/display.h"

namespace gfx {

std::int64_t FramePacer::presentGap(Display& d) const {
    const int refresh = d.refreshRate();
    const int rate = refresh > 0 && fps_ > 0 ? std::min(refresh, fps_) : std::max(refresh, fps_);
    return rate > 0 ? kUnitsPerSecond / rate : 0;
}

bool FramePacer::beginFrame(Display& d, std::int64_t slot) {
    // Unpaced, frames follow each other at once and each is shown; an fps
    // limit then slots them at that rate.
    const bool unpaced = slot <= 0;
    if (unpaced && fps_ > 0) slot = kUnitsPerSecond / fps_;
    slot_ = slot > 0 ? slot : 0;
    if (slot_ == 0) {
        started_ = false;
        return shown_ = true;
    }
    const std::int64_t now = d.uclock();
    // The first frame, or one far behind its schedule, starts afresh from now.
    if (!started_ || now - slotEnd_ > kMostCatchUp) slotEnd_ = now;
    started_ = true;
    slotEnd_ += slot_;

    const std::int64_t gap = unpaced ? 0 : presentGap(d);
    if (gap == 0) return shown_ = true;
    // The picture of the first frame whose slot ends at or after the time of
    // the next refresh is shown; the times keep their even spacing, unless
    // the frames fell behind them.
    shown_ = slotEnd_ >= nextPresent_;
    if (shown_) {
        nextPresent_ += gap;
        if (nextPresent_ <= slotEnd_) nextPresent_ = slotEnd_ + gap;
    }
    return shown_;
}

void FramePacer::endFrame(Display& d) {
    if (slot_ > 0 && d.uclock() < slotEnd_) d.sleepUntil(slotEnd_);
}

MouseEvent FramePacer::modalEvent(Display& d, std::int64_t until) {
    if (slot_ > 0 && d.input().pending() == 0) {
        // No more polls a second than the frames of the loop had, and none
        // faster than the screen shows.
        const std::int64_t wait = std::max(slot_, presentGap(d));
        const std::int64_t now = d.uclock();
        d.waitEvent(std::min(until, now + wait));
    }
    return d.getEvent();
}

}  // namespace gfx

// The input side shared by both back ends: the event queue and the program's
// own pointer (position, limits, cursor colours).
#pragma once

#include <cstddef>
#include <vector>

#include "gfx/color.h"
#include "display/events.h"

namespace gfx {

class Input {
public:
    static constexpr int kDefaultQueue = 512;

    // The pointer and its events exist between mouseInit and mouseUninit;
    // key presses are queued in any case.
    void mouseInit(int queueSize);
    void mouseUninit();
    bool mouseOn() const { return mouseOn_; }

    // Limits confine the program's pointer position (and the cursor drawn
    // there), never the desktop pointer.
    void setLimits(int x1, int y1, int x2, int y2);
    void setCursorColors(Color fg, Color outline) { cursorFg_ = fg; cursorOutline_ = outline; }
    void displayCursor() { cursorShown_ = true; }
    bool cursorShown() const { return mouseOn_ && cursorShown_; }
    Color cursorFg() const { return cursorFg_; }
    Color cursorOutline() const { return cursorOutline_; }

    // Moves the program's pointer (clamped to the limits).
    void warp(int x, int y);
    int x() const { return x_; }
    int y() const { return y_; }
    int buttons() const { return buttons_; }

    // What the back ends feed in. The raw position is the desktop pointer's
    // place in the window; the program's pointer follows it within the limits.
    // A motion queued right behind another replaces it.
    void pointerMoved(int rawX, int rawY);
    void buttonChanged(int button, bool down, int rawX, int rawY);
    void keyPressed(int key);

    // One event, or a record with flags 0 (and the current buttons) when none.
    MouseEvent pop();
    std::size_t pending() const { return count_; }

private:
    void push(int flags, int key);
    void clampToLimits();

    std::vector<MouseEvent> ring_ = std::vector<MouseEvent>(kDefaultQueue);
    std::size_t head_ = 0, count_ = 0;
    bool mouseOn_ = false;
    bool cursorShown_ = false;
    Color cursorFg_ = allocColor(255, 255, 255), cursorOutline_ = 0;
    int lx1_ = 0, ly1_ = 0, lx2_ = 1 << 20, ly2_ = 1 << 20;
    int x_ = 0, y_ = 0;
    int buttons_ = 0;
};

}  // namespace gfx

// The back-end interface: a screen context shown in a window, input, clocks.
// Two back ends implement it: `sdl` (the real window) and `headless` (memory
// screen, scripted events, clocks set by hand, for tests).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "gfx/context.h"
#include "display/events.h"
#include "display/input.h"

namespace gfx {

// Thrown out of a poll when the user closes the window: the program ends at
// once, successfully.
struct WindowClosed {};

// Thrown when the window cannot be opened or drawn on.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Display {
public:
    virtual ~Display() = default;

    // Opens (or resizes) the window at width x height; the screen becomes a
    // fresh context of that size, cleared to black.
    virtual void setMode(int width, int height) = 0;
    Context& screen() { return screen_; }

    // The pointer. mouseDetect reports whether a pointing device exists.
    virtual bool mouseDetect() = 0;
    void mouseInit(int queueSize) { input_.mouseInit(queueSize); }
    void mouseUninit() { input_.mouseUninit(); }
    void mouseSetLimits(int x1, int y1, int x2, int y2) { input_.setLimits(x1, y1, x2, y2); }
    void mouseSetColors(Color fg, Color outline) { input_.setCursorColors(fg, outline); }
    void mouseDisplayCursor() { input_.displayCursor(); }
    virtual void mouseWarp(int x, int y) { input_.warp(x, y); }
    const Input& input() const { return input_; }

    // The part of the screen the mouse wheel scrolls (the help text): there a
    // notch is three presses of PgUp or PgDn. Empty, the default: the wheel
    // does nothing.
    void setWheelArea(const Rect& r) { wheelArea_ = r; }
    // The wheel turned by `notches` (away from the user positive) with the
    // pointer where it is now.
    void wheelTurned(int notches);

    // One event without waiting; flags 0 when none is queued. Shows what
    // changed on the screen first (unless `show` is false: a frame nobody will
    // see), so every polling loop keeps the window fresh.
    MouseEvent getEvent(bool show = true) {
        pump(show);
        return input_.pop();
    }

    // A steady wall clock, 4 units per microsecond, never wrapping: it goes on
    // while the program sleeps and never jumps when the system clock is set.
    virtual std::int64_t uclock() = 0;
    // Milliseconds of a monotonic clock. Times the pauses of the automatic show.
    virtual std::int64_t pauseClockMs() = 0;

    // Sleeps until uclock() reaches `until` (at once when it already has).
    virtual void sleepUntil(std::int64_t until) = 0;
    // Sleeps until an event is queued or uclock() reaches `until`, showing
    // what changed on the screen first.
    virtual void waitEvent(std::int64_t until) = 0;
    // How many pictures a second the screen can show; 0 when every frame is
    // shown (a memory screen has no refresh).
    virtual int refreshRate() { return 0; }

    // Modal loops (a question waiting for a key, a dialog) mark themselves, so
    // that a test back end can fail instead of waiting for ever.
    virtual void enterModal() {}
    virtual void leaveModal() {}

protected:
    // Takes what the window system has for us into the queue; shows the
    // screen first when `show` is set.
    virtual void pump(bool show) = 0;

    // F12: the screen as the program drew it, at its own size and without the
    // cursor, saved as a picture; the file name, or what went wrong, printed.
    void saveScreenshot();
    // Tells the user, for a few seconds, what a window key did (where the
    // screenshot went); the window's title says it.
    virtual void announce(const std::string& note) { (void)note; }

    Context screen_;
    Input input_;

private:
    Rect wheelArea_;
};

// Scope guard for a modal loop.
class ModalScope {
public:
    explicit ModalScope(Display& d) : d_(d) { d_.enterModal(); }
    ~ModalScope() { d_.leaveModal(); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    Display& d_;
};

}  // namespace gfx

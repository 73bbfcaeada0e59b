// The test back end: a memory screen, a scripted event queue and clocks set by
// hand. Nothing here waits: a modal loop that polls after the script is used up
// throws ScriptExhausted instead of hanging.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>
#include <stdexcept>

#include "display/display.h"
#include "display/window_view.h"

namespace gfx {

struct ScriptExhausted : std::runtime_error {
    ScriptExhausted()
        : std::runtime_error("headless back end: a modal loop polled after the event script was used up") {}
};

class HeadlessDisplay : public Display {
public:
    void setMode(int width, int height) override;
    bool mouseDetect() override { return mousePresent; }
    std::int64_t uclock() override { return uclock_; }
    std::int64_t pauseClockMs() override { return pauseMs_; }
    // Sleeping takes no time here: the clock is set to the end of the sleep.
    void sleepUntil(std::int64_t until) override;
    // A scripted event is always there at once; without one, the clock is
    // set to `until`.
    void waitEvent(std::int64_t until) override;
    int refreshRate() override { return refreshHz; }
    void enterModal() override { ++modal_; }
    void leaveModal() override { --modal_; }

    // Test controls.
    bool mousePresent = true;
    int modeSets = 0;  // how many times setMode ran
    void setUclock(std::int64_t u) { uclock_ = u; }
    void advanceUclock(std::int64_t d) { uclock_ += d; }
    void setPauseClockMs(std::int64_t ms) { pauseMs_ = ms; }
    void advancePauseClockMs(std::int64_t ms) { pauseMs_ += ms; }
    // Milliseconds the pause clock moves on at every poll: frames that take
    // this long each.
    std::int64_t pauseMsPerPoll = 0;
    // Units of uclock every poll takes: frames (or polls) that cost this much.
    std::int64_t uclockPerPoll = 0;
    // Showing the screen forgets its damage, as a window's present does; a
    // test that presents the screen itself keeps it.
    bool keepDamage = false;
    // The screen's refresh rate this back end reports; 0: every frame shown.
    int refreshHz = 0;
    // What happened so far: polls, sleeps and the uclock units slept, waits.
    long long polls = 0, sleeps = 0, waits = 0;
    std::int64_t slept = 0;
    bool inModal() const { return modal_ > 0; }

    // The script: each poll takes the next event from it (clock steps between
    // events are applied on the way).
    void key(int code);
    void keys(const char* text);  // one key press per byte
    void move(int x, int y);      // desktop pointer to (x, y) of the window
    void leftDown(int x, int y);
    void leftUp(int x, int y);
    void rightDown(int x, int y);
    void rightUp(int x, int y);
    void clockStep(std::int64_t duclock);  // advance uclock when reached
    // Advance uclock, then one poll that finds no event (as while the mouse
    // is held still), also inside a modal loop.
    void idle(std::int64_t duclock);
    // The next n script items arrive together, in one poll, as a burst of
    // events queued while the program was busy.
    void burst(int n);
    std::size_t scriptLeft() const { return script_.size(); }

    // A window around the screen, as the desktop has one: W x H pixels of its
    // own (exactly that many, so that a write outside them is a memory
    // error the sanitizers report), brought up to date through the desktop's
    // own WindowView at every show of the screen. There is none until a test
    // opens one; pointer events stay in program pixels either way.
    void openWindow(int W, int H);
    bool hasWindow() const { return !window_.empty(); }
    PixelRows windowPixels() const;
    const WindowView& windowView() const { return view_; }
    int windowPresents = 0;  // presents that sent something
    // The window events of the script: the user resizes the window to W x H
    // (at least 1 x 1; one is opened if there is none), the server loses its
    // pixels, the window gains or loses the focus, or is moved. Each is a
    // poll that finds no event of the program's.
    void resizeWindow(int W, int H);
    void exposeWindow();
    void focusWindow(bool gained);
    void moveWindow(int x, int y);

    // Called when a modal loop has used up the script, before that fails: a
    // test may go on feeding events by what the program shows at that point.
    std::function<void()> onScriptUsedUp;

protected:
    void pump(bool show) override;

private:
    bool feed();  // true when this poll is an idle one
    struct Item {
        enum Kind { Key, Move, Button, Clock, Idle, Burst, Resize, Expose } kind;
        int a = 0, b = 0, c = 0;
        bool down = false;
        std::int64_t d = 0;
    };
    bool feedOne(const Item& it);  // true when it makes this poll an idle one
    void presentWindow();
    std::deque<Item> script_;
    std::vector<std::uint32_t> window_;
    int windowW_ = 0, windowH_ = 0;
    WindowView view_;
    std::int64_t uclock_ = 0;
    std::int64_t pauseMs_ = 1000000;
    int modal_ = 0;
};

}  // namespace gfx

// The test back end: a memory screen, a scripted event queue and clocks set by
// hand. Nothing here waits: a modal loop that polls after the script is used up
// throws ScriptExhausted instead of hanging.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>

#include "gfx/display.h"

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
    std::size_t scriptLeft() const { return script_.size(); }
    // Called when a modal loop has used up the script, before that fails: a
    // test may go on feeding events by what the program shows at that point.
    std::function<void()> onScriptUsedUp;

protected:
    void pump() override;

private:
    bool feed();  // true when this poll is an idle one
    struct Item {
        enum Kind { Key, Move, Button, Clock, Idle } kind;
        int a = 0, b = 0, c = 0;
        bool down = false;
        std::int64_t d = 0;
    };
    std::deque<Item> script_;
    std::int64_t uclock_ = 0;
    std::int64_t pauseMs_ = 1000000;
    int modal_ = 0;
};

}  // namespace gfx

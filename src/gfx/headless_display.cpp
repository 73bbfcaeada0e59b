#include "gfx/headless_display.h"

namespace gfx {

void HeadlessDisplay::setMode(int width, int height) {
    screen_ = Context(width, height);
    // As a window's screen: what is drawn is tracked until it is shown.
    screen_.trackDamage(true);
    ++modeSets;
}

void HeadlessDisplay::key(int code) { script_.push_back(Item{Item::Key, code}); }

void HeadlessDisplay::keys(const char* text) {
    for (const char* p = text; *p; ++p) key(static_cast<unsigned char>(*p));
}

void HeadlessDisplay::move(int x, int y) { script_.push_back(Item{Item::Move, x, y}); }

void HeadlessDisplay::leftDown(int x, int y) {
    Item it{Item::Button, x, y, M_LEFT};
    it.down = true;
    script_.push_back(it);
}

void HeadlessDisplay::leftUp(int x, int y) { script_.push_back(Item{Item::Button, x, y, M_LEFT}); }

void HeadlessDisplay::rightDown(int x, int y) {
    Item it{Item::Button, x, y, M_RIGHT};
    it.down = true;
    script_.push_back(it);
}

void HeadlessDisplay::rightUp(int x, int y) { script_.push_back(Item{Item::Button, x, y, M_RIGHT}); }

void HeadlessDisplay::clockStep(std::int64_t duclock) {
    Item it{Item::Clock};
    it.d = duclock;
    script_.push_back(it);
}

void HeadlessDisplay::idle(std::int64_t duclock) {
    Item it{Item::Idle};
    it.d = duclock;
    script_.push_back(it);
}

void HeadlessDisplay::burst(int n) {
    Item it{Item::Burst};
    it.a = n;
    script_.push_back(it);
}

void HeadlessDisplay::sleepUntil(std::int64_t until) {
    ++sleeps;
    if (until > uclock_) {
        slept += until - uclock_;
        uclock_ = until;
    }
}

void HeadlessDisplay::waitEvent(std::int64_t until) {
    ++waits;
    if (input_.pending() > 0 || !script_.empty()) return;
    if (until > uclock_) uclock_ = until;
}

void HeadlessDisplay::pump(bool show) {
    ++polls;
    if (show && !keepDamage) screen_.clearDamage();  // shown: there is no window to send it to
    uclock_ += uclockPerPoll;
    pauseMs_ += pauseMsPerPoll;
    if (feed()) return;
    const auto usedUp = [this] { return modal_ > 0 && input_.pending() == 0 && script_.empty(); };
    if (usedUp() && onScriptUsedUp) {
        onScriptUsedUp();
        if (feed()) return;
    }
    if (usedUp()) throw ScriptExhausted();
}

bool HeadlessDisplay::feedOne(const Item& it) {
    switch (it.kind) {
        case Item::Idle: uclock_ += it.d; return true;
        case Item::Key:
            // The window's own keys (F11 has no window to fill here):
            // this poll finds nothing.
            if (it.a == K_F12 || it.a == K_F11) {
                if (it.a == K_F12) saveScreenshot();
                return true;
            }
            input_.keyPressed(it.a);
            break;
        case Item::Move: input_.pointerMoved(it.a, it.b); break;
        case Item::Button: input_.buttonChanged(it.c, it.down, it.a, it.b); break;
        case Item::Clock: uclock_ += it.d; break;
        case Item::Burst:
            for (int n = 0; n < it.a && !script_.empty(); ++n) {
                const Item next = script_.front();
                script_.pop_front();
                feedOne(next);
            }
            break;
    }
    return false;
}

bool HeadlessDisplay::feed() {
    // Feed the next scripted event (and the clock steps before it) only when
    // the queue is empty, so each poll sees one scripted event.
    if (input_.pending() > 0) return false;
    while (!script_.empty() && input_.pending() == 0) {
        const Item it = script_.front();
        script_.pop_front();
        if (feedOne(it)) return true;
        // A move or button without an initialised mouse feeds nothing: go on.
    }
    return false;
}

}  // namespace gfx

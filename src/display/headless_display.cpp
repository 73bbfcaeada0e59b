#include "display/headless_display.h"

#include <algorithm>
#include <stdexcept>

namespace gfx {

void HeadlessDisplay::setMode(int width, int height) {
    screen_ = Context(width, height);
    // As a window's screen: what is drawn is tracked until it is shown.
    screen_.trackDamage(true);
    ++modeSets;
}

void HeadlessDisplay::openWindow(int W, int H) {
    windowW_ = std::max(W, 1);
    windowH_ = std::max(H, 1);
    // A new buffer of exactly the window's size, as a new surface is.
    window_.assign(static_cast<std::size_t>(windowW_) * static_cast<std::size_t>(windowH_), 0xFF00FFu);
    window_.shrink_to_fit();
    view_.layOut(screen_.width(), screen_.height(), windowW_, windowH_);
}

PixelRows HeadlessDisplay::windowPixels() const {
    return PixelRows{const_cast<std::uint32_t*>(window_.data()), windowW_, windowH_,
                     windowW_ * static_cast<int>(sizeof(std::uint32_t))};
}

void HeadlessDisplay::presentWindow() {
    const CursorLook cursor{input_.cursorShown(), input_.x(), input_.y(), input_.cursorFg(), input_.cursorOutline()};
    const WindowView::Sent sent = view_.present(screen_, screen_.damage(), cursor, windowPixels());
    const Rect inside{0, 0, windowW_ - 1, windowH_ - 1};
    for (int i = 0; i < sent.rects.n; ++i) {
        const Rect& r = sent.rects.r[static_cast<std::size_t>(i)];
        // What the server would refuse: a rectangle reaching out of the window.
        if (r.empty() || r.x1 < inside.x1 || r.y1 < inside.y1 || r.x2 > inside.x2 || r.y2 > inside.y2)
            throw std::logic_error("a present sent a rectangle outside the window");
    }
    if (sent.whole || sent.rects.n > 0) ++windowPresents;
}

void HeadlessDisplay::resizeWindow(int W, int H) { script_.push_back(Item{Item::Resize, W, H}); }
void HeadlessDisplay::exposeWindow() { script_.push_back(Item{Item::Expose}); }
// Nothing of the program depends on the focus or the window's place: each is
// a poll that finds nothing, as on the desktop.
void HeadlessDisplay::focusWindow(bool) { idle(0); }
void HeadlessDisplay::moveWindow(int, int) { idle(0); }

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
    if (show && !keepDamage) {
        if (hasWindow()) presentWindow();
        screen_.clearDamage();
    }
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
        case Item::Resize: openWindow(it.a, it.b); return true;
        case Item::Expose:
            if (hasWindow()) view_.forget();
            return true;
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

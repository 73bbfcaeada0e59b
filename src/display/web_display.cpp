// The program's screen in a canvas of the page. Each present compares the
// damaged part of the screen with what the canvas shows (through the same
// Presenter as the window), waits for the browser's next animation frame and
// puts only the changed rectangles into the canvas. The canvas has the
// program's own size; the page enlarges it by whole factors.
//
// The program's loops poll and sleep as on the desktop; built with ASYNCIFY,
// every sleep and every wait for an animation frame hands control back to the
// browser, which meanwhile queues the page's events for the next poll.

#include "display/web_display.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gfx/cp437.h"
#include "display/present.h"

// The page's side. Module.lw (set up by the page) holds the canvas and the
// queue of events the page's listeners fill: each event is five numbers, the
// kind first.

// clang-format off
EM_JS(void, lw_web_set_size, (int w, int h), {
    Module.lw.setSize(w, h);
});

// Puts rectangle (x, y, w, h) of the RGBA picture at `ptr` (width `pw`, height
// `ph`) into the canvas.
EM_JS(void, lw_web_put, (const void* ptr, int pw, int ph, int x, int y, int w, int h), {
    Module.lw.put(ptr, pw, ph, x, y, w, h);
});

// Takes the oldest queued event into out[0..4]; false when none is queued.
EM_JS(int, lw_web_take_event, (int* out), {
    const q = Module.lw.queue;
    if (q.length === 0) return 0;
    const e = q.shift();
    for (let i = 0; i < 5; ++i) HEAP32[(out >> 2) + i] = e[i] | 0;
    return 1;
});

EM_JS(int, lw_web_refresh_rate, (), {
    return Module.lw.refreshRate | 0;
});

// An RGBA picture (w x h at `ptr`) downloaded as a PNG file.
EM_JS(void, lw_web_save_png, (const void* ptr, int w, int h), {
    Module.lw.savePng(ptr, w, h);
});

EM_JS(void, lw_web_ended, (), {
    Module.lw.ended();
});

// Resolves at the browser's next animation frame: what is put into the canvas
// then is on the screen at that frame.
EM_ASYNC_JS(void, lw_web_next_animation_frame, (), {
    await new Promise(resolve => requestAnimationFrame(resolve));
});
// clang-format on

namespace gfx {

namespace {

// The kinds of the page's events.
constexpr int kEventText = 1;     // a: the Unicode character a printable key typed
constexpr int kEventKey = 2;      // a: the index of a key in kKeys
constexpr int kEventMotion = 3;   // b, c: the pointer in canvas pixels
constexpr int kEventButton = 4;   // a: the DOM button (0 left, 1 middle, 2 right), d: down, b, c: where
constexpr int kEventScreenshot = 5;

// The keys that are not text, in the order of the page's table of key names
// ("F1" ... "F5", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "PageUp",
// "PageDown", "Escape", "Enter", "Backspace", "Tab").
constexpr std::array<int, 15> kKeys = {K_F1, K_F2, K_F3, K_F4, K_F5, K_UP, K_DOWN, K_LEFT, K_RIGHT,
                                       K_PGUP, K_PGDN, K_ESC, K_ENTER, K_BACKSPACE, K_TAB};

// Pages that cannot tell how often the screen refreshes are taken to show 60
// pictures a second.
constexpr int kUnknownRefresh = 60;

// The longest the program runs without handing control back to the browser:
// a loop that never sleeps (--pace 0) and shows no change would otherwise
// keep the page from ever taking an event.
constexpr double kMostBusyMs = 50;

// 0x00RRGGBB as the bytes R, G, B, 255 of a canvas picture.
std::uint32_t toRgba(std::uint32_t c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

class WebDisplay final : public Display {
public:
    WebDisplay() {
        const int r = lw_web_refresh_rate();
        refresh_ = r > 0 ? r : kUnknownRefresh;
        lastYield_ = emscripten_get_now();
    }

    void setMode(int width, int height) override;
    bool mouseDetect() override { return true; }
    std::int64_t uclock() override { return static_cast<std::int64_t>(std::floor(emscripten_get_now() * 4000.0)); }
    std::int64_t pauseClockMs() override { return static_cast<std::int64_t>(emscripten_get_now()); }
    void sleepUntil(std::int64_t until) override;
    void waitEvent(std::int64_t until) override;
    int refreshRate() override { return refresh_; }


protected:
    void pump(bool show) override;

private:
    void present();
    void takeEvents();
    void sleepMs(double ms);

    int refresh_ = kUnknownRefresh;
    // The canvas as the Presenter keeps it (0x00RRGGBB), and the same pixels
    // as the canvas takes them (RGBA bytes).
    std::vector<std::uint32_t> frame_, rgba_;
    Presenter presenter_;
    double lastYield_ = 0;
};

void WebDisplay::setMode(int width, int height) {
    screen_ = Context(width, height);
    screen_.trackDamage(true);
    const auto n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    frame_.assign(n, 0);
    rgba_.assign(n, toRgba(0));
    lw_web_set_size(width, height);
    presenter_.forget();
}

void WebDisplay::present() {
    if (!screen_.valid()) return;
    const CursorLook cursor{input_.cursorShown(), input_.x(), input_.y(), input_.cursorFg(),
                            input_.cursorOutline()};
    const int w = screen_.width(), h = screen_.height();
    const PixelRows win{frame_.data(), w, h, w * static_cast<int>(sizeof(std::uint32_t))};
    const SentRects sent = presenter_.present(screen_, screen_.damage(), cursor, win);
    screen_.clearDamage();
    if (sent.n == 0) return;
    for (int i = 0; i < sent.n; ++i) {
        const Rect& r = sent.r[static_cast<std::size_t>(i)];
        for (int y = r.y1; y <= r.y2; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            for (int x = r.x1; x <= r.x2; ++x) rgba_[row + static_cast<std::size_t>(x)] = toRgba(frame_[row + static_cast<std::size_t>(x)]);
        }
    }
    // Into the canvas at the browser's next frame, and so never more often
    // than the screen shows pictures.
    lw_web_next_animation_frame();
    lastYield_ = emscripten_get_now();
    for (int i = 0; i < sent.n; ++i) {
        const Rect& r = sent.r[static_cast<std::size_t>(i)];
        lw_web_put(rgba_.data(), w, h, r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1);
    }
}

void WebDisplay::takeEvents() {
    std::array<int, 5> e{};
    while (lw_web_take_event(e.data())) {
        switch (e[0]) {
            case kEventText: {
                const int b = unicodeToCp437(static_cast<char32_t>(e[1]));
                if (b >= 0) input_.keyPressed(b);
                break;
            }
            case kEventKey:
                if (e[1] >= 0 && e[1] < static_cast<int>(kKeys.size()))
                    input_.keyPressed(kKeys[static_cast<std::size_t>(e[1])]);
                break;
            case kEventMotion: input_.pointerMoved(e[2], e[3]); break;
            case kEventButton: {
                const int bit = e[1] == 0 ? M_LEFT : e[1] == 1 ? M_MIDDLE : e[1] == 2 ? M_RIGHT : 0;
                if (bit) input_.buttonChanged(bit, e[4] != 0, e[2], e[3]);
                break;
            }
            case kEventScreenshot: saveScreenshot(); break;
            default: break;
        }
    }
}

void WebDisplay::pump(bool show) {
    if (show) present();
    if (emscripten_get_now() - lastYield_ > kMostBusyMs) sleepMs(0);
    takeEvents();
}

void WebDisplay::sleepMs(double ms) {
    // Whole milliseconds: the browser's timers know no finer; a shorter rest
    // of a frame's slot is made up by the frames' schedule.
    emscripten_sleep(static_cast<unsigned>(std::max(0.0, ms)));
    lastYield_ = emscripten_get_now();
}

void WebDisplay::sleepUntil(std::int64_t until) {
    const double ms = static_cast<double>(until - uclock()) / 4000.0;
    if (ms >= 1) sleepMs(std::floor(ms));
}

void WebDisplay::waitEvent(std::int64_t until) {
    pump(true);
    while (input_.pending() == 0) {
        const double ms = static_cast<double>(until - uclock()) / 4000.0;
        if (ms < 1) return;
        // The page's events arrive only while the browser has control: rest
        // in short steps and look for them after each.
        sleepMs(std::min(std::floor(ms), 8.0));
        takeEvents();
    }
}

}  // namespace

// F12 and the page's screenshot button: the screen at its own size and
// without the cursor, downloaded by the browser as a PNG file (the desktop
// writes the file itself).
void Display::saveScreenshot() {
    if (!screen_.valid()) return;
    const int w = screen_.width(), h = screen_.height();
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = screen_.row(y);
        for (int x = 0; x < w; ++x) rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = toRgba(row[x]);
    }
    lw_web_save_png(rgba.data(), w, h);
}

std::unique_ptr<Display> makeWebDisplay() {
    return std::make_unique<WebDisplay>();
}

void showProgramEnded() { lw_web_ended(); }

}  // namespace gfx

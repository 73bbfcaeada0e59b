// Cost of bringing the window's pixels up to date with the screen after a frame
// of screen mode 3, on a window surface in memory: the present compares and
// copies what changed, the old way copied the whole damaged rectangle. Range 0:
// a frame that changed nothing, a frame of the moving wave, a fully changed
// frame. What the display server then copies comes on top, in proportion to the
// pixels sent (the label gives them per frame).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/startup.h"
#include "display/headless_display.h"
#include "display/present.h"
#include "display/scaling.h"
#include "state/program.h"

namespace {

enum Frame { kUnchanged = 0, kMoving = 1, kAllChanged = 2 };
const char* const kFrameNames[] = {"unchanged frame", "moving wave", "fully changed frame"};

// Two successive screens of the program and the damage of drawing the second,
// and a window surface of the window's size.
struct Screens {
    std::array<gfx::Context, 2> screen;
    gfx::Rect damage;
    std::vector<std::uint32_t> window;
    gfx::PixelRows rows;

    explicit Screens(Frame f) {
        gfx::HeadlessDisplay gx;
        auto p = std::make_unique<lw::Program>(gx);
        lw::startup(*p);
        p->loop.pace = 0;  // frames back to back
        p->autoshow.showWantsKey = p->autoshow.showRunning = false;
        for (int i = 0; i < 10; ++i) lw::frame(*p);  // the wave under way
        screen[0] = gx.screen();
        gx.keepDamage = true;  // presented here
        gx.screen().clearDamage();
        lw::frame(*p);
        damage = gx.screen().damage();
        screen[1] = gx.screen();
        if (f == kUnchanged) screen[0] = screen[1];  // redrawn, but the same
        // Going back to the first screen changes the same columns.
        screen[0].clearDamage();
        for (int y = 0; y < screen[1].height(); ++y) {
            const gfx::Rect r = screen[1].rowDamage(y);
            if (r.x1 <= r.x2) screen[0].markDamage(r.x1, y, r.x2, y);
        }
        if (f == kAllChanged) {
            screen[0].clear(gfx::allocColor(0, 0, 140));
            screen[1].clear(gfx::allocColor(0, 0, 60));
            damage = gfx::Rect{0, 0, screen[1].width() - 1, screen[1].height() - 1};
        }
        window.assign(static_cast<std::size_t>(screen[0].width()) * screen[0].height(), 0);
        rows = gfx::PixelRows{window.data(), screen[0].width(), screen[0].height(), screen[0].width() * 4};
    }
};

// Each iteration presents the other screen, so every one is a real frame-to-frame change.
void BM_PresentChanged(benchmark::State& state) {
    const Frame f = static_cast<Frame>(state.range(0));
    Screens s(f);
    gfx::Presenter p;
    const gfx::CursorLook cursor{true, 512, 500, gfx::allocColor(255, 255, 255), 0};
    p.present(s.screen[0], gfx::Rect{}, cursor, s.rows);
    long long sent = 0;
    int i = 1;
    for (auto _ : state) {
        const gfx::SentRects r = p.present(s.screen[static_cast<std::size_t>(i)], s.damage, cursor, s.rows);
        for (int k = 0; k < r.n; ++k) {
            const gfx::Rect& q = r.r[static_cast<std::size_t>(k)];
            sent += static_cast<long long>(q.x2 - q.x1 + 1) * (q.y2 - q.y1 + 1);
        }
        benchmark::DoNotOptimize(s.window.data());
        i ^= 1;
    }
    state.SetLabel(std::string(kFrameNames[f]) + ", " + std::to_string(sent / state.iterations()) +
                   " pixels sent");
}
BENCHMARK(BM_PresentChanged)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The old present: the whole damaged rectangle copied and sent.
void BM_PresentWholeDamage(benchmark::State& state) {
    const Frame f = static_cast<Frame>(state.range(0));
    Screens s(f);
    int i = 1;
    for (auto _ : state) {
        gfx::copyArea(s.screen[static_cast<std::size_t>(i)], s.damage, s.rows);
        benchmark::DoNotOptimize(s.window.data());
        i ^= 1;
    }
    const long long sent = static_cast<long long>(s.damage.x2 - s.damage.x1 + 1) * (s.damage.y2 - s.damage.y1 + 1);
    state.SetLabel(std::string(kFrameNames[f]) + ", " + std::to_string(sent) + " pixels sent");
}
BENCHMARK(BM_PresentWholeDamage)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The enlarged present at scale 1, 2 and 3 (range 1), as the back end does
// it: the comparison into a copy of the window at the program's size, then
// each changed rectangle enlarged into the window. Scale 1 here is the cost of
// the enlarged path itself; a window at scale 1 takes the direct path above.
void BM_PresentScaled(benchmark::State& state) {
    const Frame f = static_cast<Frame>(state.range(0));
    const int scale = static_cast<int>(state.range(1));
    Screens s(f);
    const int w = s.screen[0].width(), h = s.screen[0].height();
    std::vector<std::uint32_t> window(static_cast<std::size_t>(w) * scale * h * scale, 0);
    const gfx::PixelRows win{window.data(), w * scale, h * scale, w * scale * 4};
    const gfx::Placement place{scale, 0, 0};
    gfx::Presenter p;
    const gfx::CursorLook cursor{true, 512, 500, gfx::allocColor(255, 255, 255), 0};
    p.present(s.screen[0], gfx::Rect{}, cursor, s.rows);
    gfx::enlarge(s.rows, gfx::Rect{0, 0, w - 1, h - 1}, win, place);
    long long sent = 0;
    int i = 1;
    for (auto _ : state) {
        const gfx::SentRects r = p.present(s.screen[static_cast<std::size_t>(i)], s.damage, cursor, s.rows);
        for (int k = 0; k < r.n; ++k) {
            const gfx::Rect& q = r.r[static_cast<std::size_t>(k)];
            gfx::enlarge(s.rows, q, win, place);
            const gfx::Rect o = gfx::toWindow(q, place);
            sent += static_cast<long long>(o.x2 - o.x1 + 1) * (o.y2 - o.y1 + 1);
        }
        benchmark::DoNotOptimize(window.data());
        i ^= 1;
    }
    state.SetLabel(std::string(kFrameNames[f]) + ", scale " + std::to_string(scale) + ", " +
                   std::to_string(sent / state.iterations()) + " window pixels sent");
}
BENCHMARK(BM_PresentScaled)->ArgsProduct({{0, 1, 2}, {1, 2, 3}})->Unit(benchmark::kMicrosecond);

}  // namespace

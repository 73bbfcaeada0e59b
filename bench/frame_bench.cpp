// Cost of one frame of the main loop, per show and screen mode.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/main_loop.h"
#include "state/program.h"
#include "core/startup.h"
#include "display/headless_display.h"
#include "screen/screen_modes.h"
#include "commands/third_system_keys.h"

namespace {

struct Bench {
    gfx::HeadlessDisplay gx;
    std::unique_ptr<lw::Program> p = std::make_unique<lw::Program>(gx);
    explicit Bench(int screenMode) {
        lw::startup(*p);
        p->loop.pace = 0;  // frames back to back
        if (screenMode != p->screen.screenMode) {
            p->screen.screenMode = static_cast<lw::ScreenMode>(screenMode);
            lw::enterScreenMode(*p, screenMode);
        }
    }
};

// The frame's fixed part: the wave area cleared, the systems placed, the
// area copied to the screen, the clock read and one event polled. No system
// is shown, so that no show draws.
void BM_FrameFixedPart(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    b.p->motion.s0Visible = b.p->motion.s1.visible = false;
    for (auto _ : state) {
        lw::frame(*b.p);
        benchmark::DoNotOptimize(b.gx.screen().pixel(0, 0));
    }
    state.SetLabel("mode " + std::to_string(state.range(0)));
}
BENCHMARK(BM_FrameFixedPart)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// A whole frame of a line show in screen mode 3: show 1/7 or 2/7 (range 0),
// two or three systems shown (range 1).
void BM_LineShowFrame(benchmark::State& state) {
    Bench b(3);
    lw::Program& p = *b.p;
    p.shows.showIndex = static_cast<lw::Show>(static_cast<int>(state.range(0)));
    p.screen.origin = p.screen.showOrigins[p.shows.showIndex];
    const bool three = state.range(1) == 3;
    if (three) lw::thirdSystem(p);
    for (auto _ : state) {
        lw::frame(p);
        benchmark::DoNotOptimize(b.gx.screen().pixel(0, 0));
    }
    state.SetLabel(std::string(p.shows.showIndex == 0 ? "show 1/7" : "show 2/7") +
                   (three ? ", three systems" : ", two systems"));
}
BENCHMARK(BM_LineShowFrame)->ArgsProduct({{0, 1}, {2, 3}})->Unit(benchmark::kMicrosecond);

}  // namespace

// Cost of one frame in the state users see once the launch script has played:
// three systems, 21 clocks each, wave 1; every show in screen modes F4 and
// F5, and show 3/7 with a full table of 250 clocks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/automatic_show.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "display/events.h"
#include "display/headless_display.h"
#include "state/program.h"

namespace {

struct AfterLaunch {
    gfx::HeadlessDisplay gx;
    std::unique_ptr<lw::Program> prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;

    // Screen mode screenMode (3 or 4), show `show` (0 to 6).
    AfterLaunch(int screenMode, int show) {
        lw::startup(p);
        p.loop.pace = 0;  // frames back to back: the cost of one frame alone
        lw::playLaunchScript(p);
        if (screenMode != p.screen.screenMode) press(gfx::K_F1 + screenMode);
        for (int n = 0; n < 7 && p.shows.showIndex != show; ++n) press(gfx::K_F1 + screenMode);
    }
    void press(int key) {
        gx.key(key);
        lw::turn(p, 100);
    }
};

void BM_AfterLaunchFrame(benchmark::State& state) {
    const int screenMode = static_cast<int>(state.range(0)), show = static_cast<int>(state.range(1));
    AfterLaunch a(screenMode, show);
    if (a.p.shows.showIndex != show || a.p.screen.screenMode != screenMode) {
        state.SkipWithError("the show or the mode was not reached");
        return;
    }
    for (auto _ : state) {
        lw::frame(a.p);
        benchmark::DoNotOptimize(a.gx.screen().pixel(0, 0));
    }
    state.SetLabel(std::string(screenMode == 3 ? "F4" : "F5") + ", show " + std::to_string(show + 1) + "/7, " +
                   std::to_string(a.p.clocks.clockCount) + " clocks");
}
BENCHMARK(BM_AfterLaunchFrame)->ArgsProduct({{3, 4}, {0, 1, 2, 3, 4, 5, 6}})->Unit(benchmark::kMicrosecond);

// Show 3/7 after the launch with the clock table full.
void BM_AfterLaunch250Clocks(benchmark::State& state) {
    AfterLaunch a(3, 2);
    lw::ClockState& k = a.p.clocks;
    k.clockCount = lw::kMaxClocks;
    for (int i = 0; i < k.clockCount; ++i) k.clockPlaces[i] = -20 + i * 0.16;
    for (auto _ : state) {
        lw::frame(a.p);
        benchmark::DoNotOptimize(a.gx.screen().pixel(0, 0));
    }
    state.SetLabel("F4, show 3/7, " + std::to_string(k.clockCount) + " clocks");
}
BENCHMARK(BM_AfterLaunch250Clocks)->Unit(benchmark::kMicrosecond);

}  // namespace

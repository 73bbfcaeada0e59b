// Cost of one frame with clocks: show 1/7 and show 3/7 in screen mode 3 with
// three systems, the clocks of K, and a full table of 250 clocks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "commands/clock_keys.h"
#include "commands/third_system_keys.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "shows/clocks.h"
#include "display/headless_display.h"
#include "state/program.h"
#include "wave/motion.h"

namespace {

// Three systems in show `show`, S1 and S2 moving apart, and the clocks:
// 0 none, 1 the set of K, 2 a full table.
void setUp(lw::Program& p, int show, int clocks) {
    lw::startup(p);
    p.loop.pace = 0;  // frames back to back
    p.autoshow.showRunning = p.autoshow.showWantsKey = false;
    lw::thirdSystem(p);
    lw::ShowState& sh = p.shows;
    const lw::ScreenState& s = p.screen;
    sh.showIndex = static_cast<lw::Show>(show);
    p.screen.origin = s.showOrigins[show];
    const int currentSlot = p.waves.currentSlot;
    sh.factorX = s.baseFactorX * sh.builtinFactorsX[0][show][currentSlot];
    sh.factorY = s.baseFactorY * sh.builtinFactorsY[0][show][currentSlot];
    for (int i = 0; i < 30; ++i) lw::stepSpeed(p.motion, p.motion.s1, 1);
    for (int i = 0; i < 20; ++i) lw::stepSpeed(p.motion, p.motion.s2, -1);
    lw::ClockState& k = p.clocks;
    if (clocks == 1) lw::clockSet(p);
    if (clocks == 2) {
        k.clockCount = lw::kMaxClocks;
        for (int i = 0; i < k.clockCount; ++i) k.clockPlaces[i] = -20 + i * 0.16;
    }
    p.motion.dt = 0.0025;
}

// Ranges: show 0 or 2; clocks as setUp takes them.
void BM_ClockFrame(benchmark::State& state) {
    gfx::HeadlessDisplay gx;
    auto prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;
    const int show = static_cast<int>(state.range(0));
    setUp(p, show, static_cast<int>(state.range(1)));
    const lw::ClockState& k = p.clocks;
    for (auto _ : state) {
        lw::frame(p);
        benchmark::DoNotOptimize(gx.screen().pixel(0, 0));
    }
    state.SetLabel("show " + std::to_string(show + 1) + "/7, " + std::to_string(k.clockCount) + " clocks");
}
BENCHMARK(BM_ClockFrame)->ArgsProduct({{0, 2}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

// The clock block alone with a full table, flat (show 1/7) and in the
// projected plane (show 5/7): 750 ticks, 750 time labels, 750 unit labels.
void BM_ClockBlock(benchmark::State& state) {
    gfx::HeadlessDisplay gx;
    auto prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;
    const int show = static_cast<int>(state.range(0));
    setUp(p, show, 2);
    lw::frame(p);
    for (auto _ : state) {
        p.motion.t += p.motion.dt;  // the times of S1 and S2 change every frame
        lw::drawClockBlock(p, p.screen.waveArea);
        benchmark::DoNotOptimize(p.screen.waveArea.pixel(0, 0));
    }
    state.SetLabel("show " + std::to_string(show + 1) + "/7");
}
BENCHMARK(BM_ClockBlock)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

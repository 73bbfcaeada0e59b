// Cost of one frame of each plane show (3/7 to 7/7), three systems shown,
// with the central waves and with the plane wave, in screen modes 3 and 4.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "commands/third_system_keys.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "display/headless_display.h"
#include "screen/screen_modes.h"
#include "state/program.h"

namespace {

// Ranges: show 2..6, plane wave 0 or 1, screen mode 3 or 4.
void BM_PlaneShowFrame(benchmark::State& state) {
    gfx::HeadlessDisplay gx;
    auto prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;
    lw::startup(p);
    p.loop.pace = 0;  // frames back to back
    const int show = static_cast<int>(state.range(0));
    const int screenMode = static_cast<int>(state.range(2));
    if (screenMode != p.screen.screenMode) {
        p.screen.screenMode = static_cast<lw::ScreenMode>(screenMode);
        lw::enterScreenMode(p, screenMode);
    }
    lw::thirdSystem(p);
    lw::ShowState& sh = p.shows;
    const lw::ScreenState& s = p.screen;
    sh.showIndex = static_cast<lw::Show>(show);
    sh.planeWave = static_cast<int>(state.range(1));
    p.screen.origin = s.showOrigins[show];
    // The show's factors and projection, as switching to it sets them.
    const int currentSlot = p.waves.currentSlot;
    sh.factorX = s.baseFactorX * sh.builtinFactorsX[0][show][currentSlot];
    sh.factorY = s.baseFactorY * sh.builtinFactorsY[0][show][currentSlot];
    sh.planeFactorX = s.baseFactorX * sh.builtinFactorsX[1][show][currentSlot];
    sh.planeFactorY = s.baseFactorY * sh.builtinFactorsY[1][show][currentSlot];
    if (show >= 5) {
        sh.cosAlpha = 0;
        sh.sinAlpha = 1;
        sh.projectionScale = sh.latticeScale;
    }
    p.motion.dt = 0.0225;
    for (auto _ : state) {
        lw::frame(p);
        benchmark::DoNotOptimize(gx.screen().pixel(0, 0));
    }
    state.SetLabel("show " + std::to_string(show + 1) + "/7, " + (sh.planeWave ? "plane" : "central") +
                   ", mode " + std::to_string(screenMode));
}
BENCHMARK(BM_PlaneShowFrame)->ArgsProduct({{2, 3, 4, 5, 6}, {0, 1}, {3, 4}})->Unit(benchmark::kMicrosecond);

}  // namespace

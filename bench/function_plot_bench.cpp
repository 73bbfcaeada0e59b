// Cost of one redraw of the function plot panel (what a show switch, a mode
// entry, an amplitude key or a turn of the plane wave pays for it), in
// screen modes 3 and 4, for the line wave, the central waves, the central
// compression wave and the plane wave.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/startup.h"
#include "display/headless_display.h"
#include "screen/function_plot.h"
#include "screen/screen_modes.h"
#include "screen/show_change.h"
#include "state/program.h"
#include "wave/show_switch.h"

namespace {

// Ranges: show 0..6, plane wave 0 or 1, screen mode 3 or 4, wave slot.
void BM_FunctionPlot(benchmark::State& state) {
    gfx::HeadlessDisplay gx;
    auto prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;
    lw::startup(p);
    p.autoshow.showRunning = false;
    const int show = static_cast<int>(state.range(0));
    const int screenMode = static_cast<int>(state.range(2));
    if (screenMode != p.screen.screenMode) {
        p.screen.screenMode = static_cast<lw::ScreenMode>(screenMode);
        lw::enterScreenMode(p, screenMode);
    }
    p.waves.currentSlot = static_cast<int>(state.range(3));
    while (p.shows.showIndex != show) lw::changeShow(p, screenMode, +1);
    p.shows.planeWave = static_cast<int>(state.range(1));
    lw::effectiveFactors(p.screen, p.shows, p.waves);
    for (auto _ : state) {
        lw::drawFunctionPlot(p, screenMode);
        benchmark::DoNotOptimize(gx.screen().pixel(static_cast<int>(p.screen.plotX), 0));
    }
    const char* wave = p.shows.planeWave ? "plane" : show == 3 ? "compression" : show == 0 ? "line" : "central";
    state.SetLabel("show " + std::to_string(show + 1) + "/7, " + wave + ", slot " + std::to_string(p.waves.currentSlot) +
                   ", mode " + std::to_string(screenMode));
}
BENCHMARK(BM_FunctionPlot)
    ->ArgsProduct({{0, 2, 3, 4}, {0}, {3, 4}, {3, 10}})
    ->ArgsProduct({{2, 3, 4}, {1}, {3, 4}, {3, 10}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

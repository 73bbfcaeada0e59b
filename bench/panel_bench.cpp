// Cost of what the panel draws outside the frames: a whole screen-mode entry,
// the twelve miniatures, and lighting one box and one wave box.
#include <benchmark/benchmark.h>

#include <memory>

#include "state/program.h"
#include "core/startup.h"
#include "display/headless_display.h"
#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/miniatures.h"
#include "screen/screen_modes.h"

namespace {

struct Started {
    gfx::HeadlessDisplay gx;
    std::unique_ptr<lw::Program> p = std::make_unique<lw::Program>(gx);
    Started() { lw::startup(*p); }
};

void BM_ModeEntry(benchmark::State& state) {
    Started s;
    const int screenMode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        s.p->screen.screenMode = static_cast<lw::ScreenMode>(screenMode);
        lw::enterScreenMode(*s.p, screenMode);
        benchmark::DoNotOptimize(s.gx.screen().pixel(0, 0));
    }
    state.SetLabel("mode " + std::to_string(screenMode));
}
BENCHMARK(BM_ModeEntry)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_Miniatures(benchmark::State& state) {
    Started s;
    for (auto _ : state) lw::drawMiniatures(*s.p, 0, 11, lw::kBoxWave0, 3);
}
BENCHMARK(BM_Miniatures)->Unit(benchmark::kMillisecond);

// Lit and unlit again: what a click on a key box or a slot change costs.
void BM_InvertTwice(benchmark::State& state) {
    Started s;
    const int box = static_cast<int>(state.range(0));
    for (auto _ : state) {
        lw::toggleBoxLit(*s.p, box);
        lw::toggleBoxLit(*s.p, box);
    }
    state.SetLabel(box <= lw::kBoxWaveLast ? "wave box" : "key box");
}
BENCHMARK(BM_InvertTwice)->Arg(lw::kBoxWave0 + 3)->Arg(lw::kBoxMorePeriods)->Unit(benchmark::kMicrosecond);

}  // namespace

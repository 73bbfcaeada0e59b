// The cost of one frame of the main loop after the launch script, in show 1/7
// and in show 6/7, on the headless back end: built natively and for the
// browser (cmake/web.cmake), so that the two can be set side by side.
// Prints, per show, the microseconds of one frame: min, median and max over
// rounds of frames.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "core/automatic_show.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "display/headless_display.h"
#include "state/program.h"

namespace {

constexpr int kRounds = 15;
constexpr int kFramesPerRound = 100;

void measure(int nextShows) {
    gfx::HeadlessDisplay gx;
    auto prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;
    lw::startup(p);
    lw::playLaunchScript(p);
    for (int key : {int{'I'}}) {
        gx.key(key);
        lw::turn(p, 10000);
    }
    for (int n = 0; n < nextShows; ++n) {
        gx.key('L');
        lw::turn(p, 10000);
    }
    p.loop.pace = 0;  // frames back to back, each drawn
    lw::turn(p, kFramesPerRound);  // warm
    std::vector<double> us;
    for (int r = 0; r < kRounds; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        lw::turn(p, kFramesPerRound);
        const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - t0;
        us.push_back(d.count() / kFramesPerRound);
    }
    std::sort(us.begin(), us.end());
    std::printf("show %d/7: one frame %.1f / %.1f / %.1f us (min / median / max of %d rounds of %d frames)\n",
                p.shows.showIndex + 1, us.front(), us[us.size() / 2], us.back(), kRounds, kFramesPerRound);
}

}  // namespace

int main() {
#ifdef LW_ASYNCIFY
    // As in the page: built with ASYNCIFY, every call that may reach a sleep
    // (each virtual call of the back end) carries its instrumentation.
    emscripten_sleep(0);
#endif
    measure(0);
    measure(5);
    return 0;
}

#include "shows/clocks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/number_text.h"
#include "gfx/text.h"
#include "shows/plane_grid.h"
#include "shows/surface_view.h"
#include "shows/system_labels.h"
#include "state/program.h"
#include "wave/clocks.h"
#include "wave/motion.h"

namespace lw {
namespace {

// Room for any number "%.4f" may give; a longer one is cut.
using Text = char[48];

// The column of the clock at proper place x, before the screen wrap.
double clockOffset(const Program& p, int system, double x) {
    const double ux = p.waves.ux;
    if (system == 0) return Rd(ux * x);
    const MovingSystem& s = p.motion.system(system);
    return Rd(ux * (x - p.motion.orr) * s.beta) + s.sorr;
}

// A tiny negative rounding error would read "-0.0000" on a clock at 0: a
// minus followed only by zeros and points up to a blank or the end goes.
int dropSignOfZero(char* out, int length) {
    if (out[0] != '-') return length;
    const char* number = out + 1;
    while (*number == '0' || *number == '.') ++number;
    if (*number != ' ' && *number != '\0') return length;
    std::memmove(out, out + 1, static_cast<std::size_t>(length));
    return length - 1;
}

}  // namespace

int formatReading(char* out, int size, const char* format, double value) {
    std::snprintf(out, static_cast<std::size_t>(size), format, value);
    return dropSignOfZero(out, static_cast<int>(std::strlen(out)));
}

int formatReading(char* out, int size, int decimals, double value) {
    const int length = gfx::formatFixed(out, size, value, decimals);
    return dropSignOfZero(out, std::min(length, size - 1));
}

void drawClockBlock(const Program& p, gfx::Context& sg) {
    const MotionState& m = p.motion;
    for (int system : {0, 2, 1}) {
        const int shown = system == 0 ? m.nohides0 : m.system(system).nohidesv;
        if (shown == 0) continue;
        drawSystemLabel(p, sg, system);
        drawClocks(p, sg, system);
    }
}

void drawClocks(const Program& p, gfx::Context& sg, int system) {
    const ClockState& k = p.clocks;
    if (k.nclk == 0) return;
    const ScreenState& s = p.screen;
    const ShowState& sh = p.shows;
    const double row = system == 0 ? s.mids : p.motion.system(system).midv;
    const bool flat = sh.whatisshow <= 3;
    const double half = flat ? s.hpl : s.hpl * sh.reducp;

    // The ticks and labels of a row of clocks lie over the same rows: their
    // damage is marked a few times, not once each.
    gfx::DamageBatch damage(sg);
    // S0's clocks all read its own time.
    Text time;
    int timeLength = 0;
    if (system == 0) {
        timeLength = formatReading(time, sizeof time, 4, p.motion.t);
    }
    for (int i = 0; i < k.nclk; ++i) {
        const double x = k.clk0[i];
        ScreenPoint at{wrapColumn(s, clockOffset(p, system, x)), row};
        if (!flat) at = project(p, at.x, row, 0);
        const int cx = toPixel(at.x), cy = toPixel(at.y);
        gfx::vline(sg, cx, toPixel(at.y - half), toPixel(at.y + half), s.coulinbox, damage);
        // The texts read upward, centred on the tick.
        if (k.nohideclocks != 0) {
            if (system != 0) {
                timeLength = formatReading(time, sizeof time, 4, clockTime(p.motion, system, x));
            }
            gfx::drawString(sg, time, timeLength, cx - 3, cy - 15, s.optc, damage);
        }
        if (k.showunits != 0) {
            Text unit;
            const int length = formatReading(unit, sizeof unit, 2, x - k.orru);
            gfx::drawString(sg, unit, length, cx - 3, cy + 10, s.optu, damage);
        }
    }
}

}  // namespace lw

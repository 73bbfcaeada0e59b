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
    return Rd(ux * (x - p.motion.redPoint) * s.beta) + s.redPointPixels;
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

void drawClockBlock(const Program& p, gfx::Context& waveArea) {
    const MotionState& m = p.motion;
    for (int system : {0, 2, 1}) {
        const int shown = system == 0 ? m.s0Visible : m.system(system).visible;
        if (shown == 0) continue;
        drawSystemLabel(p, waveArea, system);
        drawClocks(p, waveArea, system);
    }
}

void drawClocks(const Program& p, gfx::Context& waveArea, int system) {
    const ClockState& k = p.clocks;
    if (k.clockCount == 0) return;
    const ScreenState& s = p.screen;
    const ShowState& sh = p.shows;
    const double row = system == 0 ? s.s0LineRow : p.motion.system(system).lineRow;
    const bool flat = sh.showIndex <= 3;
    const double half = flat ? s.tickHalfHeight : s.tickHalfHeight * sh.projectionScale;

    // The ticks and labels of a row of clocks lie over the same rows: their
    // damage is marked a few times, not once each.
    gfx::DamageBatch damage(waveArea);
    // S0's clocks all read its own time.
    Text time;
    int timeLength = 0;
    if (system == 0) {
        timeLength = formatReading(time, sizeof time, 4, p.motion.t);
    }
    for (int i = 0; i < k.clockCount; ++i) {
        const double x = k.clockPlaces[i];
        ScreenPoint at{wrapColumn(s, clockOffset(p, system, x)), row};
        if (!flat) at = project(p, at.x, row, 0);
        const int cx = toPixel(at.x), cy = toPixel(at.y);
        gfx::vline(waveArea, cx, toPixel(at.y - half), toPixel(at.y + half), s.textColour, damage);
        // The texts read upward, centred on the tick.
        if (k.timeLabelsShown) {
            if (system != 0) {
                timeLength = formatReading(time, sizeof time, 4, clockTime(p.motion, system, x));
            }
            gfx::drawString(waveArea, time, timeLength, cx - 3, cy - 15, s.clockOption, damage);
        }
        if (k.unitLabelsShown) {
            Text unit;
            const int length = formatReading(unit, sizeof unit, 2, x - k.unitLabelOrigin);
            gfx::drawString(waveArea, unit, length, cx - 3, cy + 10, s.unitOption, damage);
        }
    }
}

}  // namespace lw

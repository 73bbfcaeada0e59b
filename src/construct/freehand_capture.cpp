#include "construct/freehand_capture.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "construct/dialog_phases.h"
#include "construct/drawing_grid.h"
#include "display/events.h"
#include "gfx/text.h"
#include "state/program.h"
#include "wave/selection.h"

namespace lw {
namespace {

constexpr std::int64_t kHeldStep = 60000;     // between samples while the button is held
constexpr std::int64_t kClickStep = 400000;  // after a click
constexpr char kCoordinates[] = "Mouse coordinates :  ";
constexpr int kCoordinateCells = 10;  // room for "-nnn  -nnn "

// Where the pointer is, as the program keeps it.
struct Pointer {
    int x, y;
};
Pointer pointer(const Program& p) { return {p.gx.input().x(), p.gx.input().y()}; }

void writeCoordinates(Program& p, const DrawingGrid& g, int xc, const gfx::TextOption& o) {
    const Pointer at = pointer(p);
    char text[32];
    std::snprintf(text, sizeof text, "%d  %d ", at.x - g.x0, g.cy - at.y);
    // Blank cells after the numbers wipe out the longer ones written before.
    char cells[kCoordinateCells] = {};
    std::memcpy(cells, text, std::min(std::strlen(text), sizeof cells));
    gfx::drawString(p.scr(), cells, kCoordinateCells, xc, g.yt, o);
}

}  // namespace

void storeCapture(std::vector<double>& samples, const std::vector<double>& s, int count, int cy, double unit) {
    samples.assign(static_cast<std::size_t>(count) + 1, 0.0);
    for (int i = 0; i <= count; ++i) samples[i] = (cy - s[count - i]) / unit;
}

bool captureFreehand(Program& p, int mode) {
    ScreenState& sc = p.screen;
    WaveState& w = p.waves;
    ConstructState& k = p.construct;
    const DrawingGrid g = drawingGrid(sc, w);
    const int currentSlot = w.currentSlot;

    gfx::TextOption o = sc.panelOption;
    o.bg = sc.areaBackground;
    const char* coordinates = tr(p, kCoordinates);
    const int len = static_cast<int>(std::strlen(coordinates));
    gfx::drawString(p.scr(), coordinates, len, g.x0, g.yt, o);
    const int xc = g.x0 + gfx::textWidth(o, len);

    // The rows drawn. The saved transverse samples are replaced only once a
    // new wave exists: until then they still belong to the slot's wave.
    if (mode == 0) {
        w.workY.assign(static_cast<std::size_t>(20 * w.ux + 2), 0.0);
        w.hasWorkY = true;
    } else {
        w.workX.assign(static_cast<std::size_t>(w.captureLength) + 2, 0.0);
        w.savedX.clear();
        w.hasWorkX = true;
    }
    std::vector<double>& s = mode == 0 ? w.workY : w.workX;
    const gfx::Color colour = mode == 0 ? sc.waveColour : sc.redColour;

    int count = 0, cx = g.x0;
    // The drawing ends at the grid's last column, or along the string at the
    // transverse profile's length; samples are taken up to the column before.
    const int end = mode == 0 ? g.xe : g.x0 + w.captureLength;
    const int lastColumn = mode == 0 ? g.xe : end - 1;
    const int sampleEnd = mode == 0 ? g.xe : end;
    p.gx.mouseSetLimits(g.x0, g.top, lastColumn, g.bottom);
    warpPointer(p, g.x0, g.cy);
    p.loop.lastEvent = p.gx.getEvent();
    k.capturing = mode;

    std::int64_t step = kHeldStep;
    while (cx < end) {
        const std::int64_t t0 = p.gx.uclock();
        bool pressed = false;
        int mx = 0, my = 0;
        do {
            // Waits for the mouse, or for the end of the step.
            p.loop.lastEvent = p.loop.pacer.modalEvent(p.gx, t0 + step + 1);
            const gfx::MouseEvent& e = p.loop.lastEvent;
            mx = e.x;
            my = e.y;
            if (e.flags & gfx::M_LEFT_DOWN) pressed = true;
            if (mode == 0 && (e.flags & (gfx::M_KEYPRESS | gfx::M_RIGHT_DOWN))) cx = g.xe;
        } while (!(p.gx.uclock() - t0 > step) && !pressed);
        const bool held = (p.loop.lastEvent.buttons & gfx::M_LEFT) != 0;

        // The pointer never stays left of the next column, and while the
        // button is held it is kept on that column.
        if (held || !(mx > cx && count > 0)) warpPointer(p, cx, pointer(p).y);
        writeCoordinates(p, g, xc, o);

        const bool inRows = g.top <= my && my <= g.bottom;
        if (pressed && count >= 1 && cx < mx && mx <= lastColumn && inRows) {
            // A straight line of samples, one per column, to the click.
            const double slope = (my - s[count - 1]) / (mx - cx + 1);
            while (cx <= mx) {
                // The last one exactly on the click's row.
                s[count] = cx == mx ? my : s[count - 1] + slope;
                p.scr().plot(cx, static_cast<int>(s[count]), colour);
                ++cx;
                ++count;
            }
            warpPointer(p, cx, my);
        } else if (held && cx < sampleEnd && inRows) {
            p.scr().plot(cx, my, colour);
            s[count] = my;
            ++count;
            ++cx;
            warpPointer(p, cx, my);
        }
        step = pressed ? kClickStep : kHeldStep;
    }
    k.capturing = -1;
    s[count] = s[0];

    if (mode == 0) {
        // Ended before the first sample: no wave, and nothing of the slot's
        // changes (its period would be 0).
        if (count == 0) return false;
        storeCapture(w.samples[currentSlot], s, count, g.cy, w.uy * sc.baseFactorY);
        w.hasSamples[currentSlot] = true;
        w.captureLength = count;
        w.savedY = w.samples[currentSlot];
        w.periods[currentSlot] = static_cast<double>(count) / w.ux;
        w.xProfiles[currentSlot] = w.constructedXProfiles[currentSlot] = kZeroProfile;
        turnConstructed(w, currentSlot, sc.width);
    } else {
        storeCapture(w.samples[currentSlot + 24], s, count, g.cy, w.ux * sc.baseFactorX);
        w.hasSamples[currentSlot + 24] = true;
        w.savedX = w.samples[currentSlot + 24];
        w.xProfiles[currentSlot] = w.constructedXProfiles[currentSlot] = kXSamplesProfile;
        w.periods[kXSamplesProfile] = w.periods[currentSlot];
    }
    enterWorkPhase(p);
    return true;
}

}  // namespace lw

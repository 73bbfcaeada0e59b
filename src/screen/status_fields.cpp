/*
 * Formats values from the motion, wave, show and loop state and draws them as text straight on the
 * screen. The number writers go through writeValue, which takes its place from a panel box and
 * draws a fixed count of characters, so digits past that count are cut, not rounded. The show
 * caption instead clears its own rectangle beside the mode boxes, since its lines vary in length.
 */
#include "screen/status_fields.h"

#include <cstdio>
#include <cstring>

#include "gfx/text.h"
#include "screen/box_names.h"
#include "state/program.h"

namespace lw {

// The literal with "cran." is split because a hex escape takes in every hex digit after it, and
// the c would become part of \x82.
const char* const kShowCaptions[7][4] = {
    {"Show 1/7.", "Onde sur ligne.", "x(t) et y(t) sont ", "ind\x82pendants. "},
    {"2/7,onde de l'espace.", "Vue sur une ligne.", "Onde centrale. x(t),", "y(t) ind\x82pendants."},
    {"3/7,onde de l'espace.", "Vue sur une grille.", "x(t) et y(t) sont", "ind\x82pendants."},
    {"4/7,onde compression.", "Vue sur grille.", "Si centrale,utiliser", "x,X,y,Y.0-b inactifs."},
    {"Show 5/7,", "onde de l'espace.", "Ici z(t)=x(t)+y(t).", " "},
    {"Show 6/7,", "onde de l'espace.", "z(t)=x(t)+y(t)", "Petit \x82" "cran."},
    {"Show 7/7,", "onde de l'espace.", "z(t)=x(t)+y(t).", "Nuances gris."},
};

namespace {

// The first n characters of text at the value place of line j of box b,
// `down` pixels lower. A short text ends in the blanks of its format, which
// wipe a longer earlier value.
void writeValue(Program& p, int b, int j, const char* text, int n, const gfx::TextOption& o, int down = 0) {
    const BoxRec& r = p.panel.boxes[b];
    gfx::drawString(p.scr(), text, n, r.x + r.text[j].tx, r.y + r.text[j].ty + down, o);
}

gfx::TextOption small(const ScreenState& s) {
    gfx::TextOption o = s.panelOption;
    o.font = s.squareFont;
    return o;
}

}  // namespace

void writeSpeed(Program& p, int system) {
    const MovingSystem& sy = p.motion.system(system);
    // S2's panel in screen mode 4 has room for the small font only.
    const bool small8 = system == 2 && p.screen.screenMode == kModeF5;
    const gfx::TextOption o = small8 ? small(p.screen) : p.screen.panelOption;
    const int down = small8 ? 4 : 0;
    const int box = system == 2 ? kBoxS2Panel : kBoxSpeed;
    char text[64];
    // Six characters are drawn of at least eight, so 0.866025 shows as 0.8660.
    std::snprintf(text, sizeof text, "%.6f", sy.v);
    writeValue(p, box, 0, text, 6, o, down);
    std::snprintf(text, sizeof text, "%.6f", sy.beta);
    writeValue(p, box, 2, text, 6, o, down);
}

void writeWaveSpeed(Program& p) {
    char text[64] = {};
    std::snprintf(text, sizeof text, "%.3f", p.motion.c);
    // The sixth cell is the terminating zero byte, drawn blank.
    writeValue(p, kBoxSpeed, 1, text, 6, small(p.screen), 4);
}

void writeRedPoint(Program& p) {
    char text[64];
    // Three decimals give at least five characters, so all five cells are overwritten: 0.5 gives
    // 0.500, and 12.345 is cut to 12.34.
    std::snprintf(text, sizeof text, "%.3f", p.motion.redPoint);
    writeValue(p, kBoxOrigin, 0, text, 5, p.screen.panelOption);
}

void writeTimeStep(Program& p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", p.motion.chosenDt);
    // .0025 rather than 0.0025
    const char* shown = text[0] == '0' ? text + 1 : text;
    writeValue(p, kBoxTimeStep, 0, shown, 5, p.screen.panelOption);
}

void writeHalfPeriods(Program& p) {
    // The compression show counts its nodes here unless the plane wave is on; then the
    // half-periods are shown, as in the other shows.
    const bool compression = p.shows.showIndex == kShowCompression && !p.shows.planeWave;
    char text[64];
    // The four blanks fill the field even after a single digit: 12 is drawn as 12 and two blanks.
    std::snprintf(text, sizeof text, "%d    ", compression ? p.shows.compressionNodes : p.waves.halfPeriods);
    writeValue(p, kBoxHalfPeriods, 0, text, 4, p.screen.panelOption);
}

void writeFrameDelay(Program& p) {
    char text[64];
    std::snprintf(text, sizeof text, "%d     ", p.loop.frameDelay / p.loop.frameDelayStep);
    writeValue(p, kBoxDelay, 0, text, 4, p.screen.panelOption);
}

void writeWaveSpeedS2(Program& p, int screenMode) {
    char text[64];
    // The field is one character wide in screen mode 4 and three otherwise, so a c of 1 shows as 1
    // or as 1.0.
    std::snprintf(text, sizeof text, screenMode == 4 ? "%.2f" : "%.3f", p.motion.c);
    writeValue(p, kBoxS2Panel, 1, text, screenMode == 4 ? 1 : 3, small(p.screen), 4);
}

void writeShowCaption(Program& p, int screenMode) {
    const ScreenState& s = p.screen;
    const BoxRec& b19 = p.panel.boxes[kBoxModes];
    const int x = b19.x + b19.w + 2;
    const int y = b19.y + 1;
    const int h = gfx::textHeight(s.captionOption, 1);
    gfx::Context& scr = p.scr();
    // The clip box limits the clearing to the caption. With h = 8 the lines start 9 pixels apart
    // and the last one ends at y + 34, which is y + 4 * h + 2.
    scr.setClipBox(x, y, areaWidth(screenMode), y + 4 * h + 2);
    scr.clearClipBox(s.windowBackground);
    scr.resetClipBox();
    for (int i = 0; i < 4; ++i) {
        const char* line = tr(p, kShowCaptions[p.shows.showIndex][i]);
        gfx::drawString(scr, line, static_cast<int>(std::strlen(line)), x, y + i * (h + 1), s.captionOption);
    }
}

}  // namespace lw

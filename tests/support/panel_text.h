// Reading the value fields of the panel back: as text, or compared with a
// text drawn the same way.
#pragma once

#include <string>

#include "gfx/context.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "state/program.h"
#include "support/label_pixels.h"
#include "support/panel_colours.h"
#include "support/pixels.h"

namespace lwtest {

// The panel's text: grey on the window's background.
inline gfx::TextOption panelText(const gfx::Font& f) {
    gfx::TextOption o;
    o.font = &f;
    o.fg = kGrey;
    o.bg = kWindowBackground;
    return o;
}

// The text of n cells at (x, y) in the 8x16 or 8x8 panel font.
inline std::string readAt(const gfx::Context& scr, int x, int y, int n, int fontHeight) {
    static const TextReader big(panelText(gfx::font8x16()));
    static const TextReader small(panelText(gfx::font8x8()));
    return (fontHeight == 16 ? big : small).read(scr, x, y, n);
}

// Pixels of the screen that differ from the text drawn with option o at the
// value place of line j of box b, `down` pixels lower.
inline int fieldMisses(lw::Program& p, int b, int j, const char* text, int n, const gfx::TextOption& o, int down = 0) {
    const lw::BoxRec& r = p.panel.boxes[b];
    return drawnTextMisses(p.scr(), r.x + r.text[j].tx, r.y + r.text[j].ty + down, text, n, o);
}

// The red line of the function plot panel (modes 3 and 4) while the
// automatic show runs: "Automatic show", or blanks when it is not there.
inline std::string automaticShowCaption(lw::Program& p) {
    const lw::ScreenState& s = p.screen;
    gfx::TextOption red = s.gridOption;
    red.fg = s.redColour;
    const int x = static_cast<int>(s.plotX), y = static_cast<int>(s.plotY);
    return TextReader(red).read(p.scr(), x + 5, y + static_cast<int>(s.plotHeight) - 10, 14);
}

}  // namespace lwtest

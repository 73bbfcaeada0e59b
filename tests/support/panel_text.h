// Reading the value fields of the panel back as text.
#pragma once

#include <string>

#include "gfx/context.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "support/label_pixels.h"
#include "support/panel_colours.h"

namespace lwtest {

// The panel's text: grey on the window's background.
inline gfx::TextOption panelText(const gfx::Font& f) {
    gfx::TextOption o;
    o.font = &f;
    o.fg = kGrey;
    o.bg = kFond;
    return o;
}

// The text of n cells at (x, y) in the 8x16 or 8x8 panel font.
inline std::string readAt(const gfx::Context& scr, int x, int y, int n, int fontHeight) {
    static const TextReader big(panelText(gfx::font8x16()));
    static const TextReader small(panelText(gfx::font8x8()));
    return (fontHeight == 16 ? big : small).read(scr, x, y, n);
}

}  // namespace lwtest

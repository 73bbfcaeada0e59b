// Text drawing with text options: byte strings in code page 437, each
// character cell filled with the background.
#pragma once

#include "gfx/color.h"
#include "gfx/context.h"
#include "gfx/damage_batch.h"
#include "gfx/font.h"

namespace gfx {

enum class TextDirection { Right, Up };
enum class TextVAlign { Top, Bottom };

struct TextOption {
    const Font* font = &font8x14();
    Color fg = allocColor(255, 255, 255);
    Color bg = allocColor(0, 0, 0);
    TextDirection direction = TextDirection::Right;
    TextVAlign valign = TextVAlign::Top;
};

// Draws exactly `len` bytes of `text` (byte 0 draws a blank cell) with its
// bounding box placed at x (left edge) and y (top or bottom edge, inclusive,
// by the vertical alignment). Up text reads bottom to top, each glyph turned a
// quarter turn counter-clockwise.
void drawString(Context& ctx, const char* text, int len, int x, int y, const TextOption& opt);
// The same, its damage given to `damage` to mark with that of other strings.
void drawString(Context& ctx, const char* text, int len, int x, int y, const TextOption& opt,
                DamageBatch& damage);

// The size of `len` characters in `opt`: along the text for Right, across it
// (the font height) for Up, and the other way for the height.
int textWidth(const TextOption& opt, int len);
int textHeight(const TextOption& opt, int len);

// The whole NUL-terminated string in the default font, to the right, top-aligned.
void textXY(Context& ctx, int x, int y, const char* text, Color fg, Color bg);

}  // namespace gfx

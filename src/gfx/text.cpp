#include "gfx/text.h"

#include <algorithm>
#include <cstring>

namespace gfx {

namespace {

// The text's bounding box, inclusive, before clipping. 64-bit so that a long
// string far off the context cannot overflow.
struct Box {
    long long x1, y1, x2, y2;
};

Box boundingBox(const TextOption& opt, int len, int x, int y) {
    const long long along = static_cast<long long>(len) * opt.font->width;
    const long long across = opt.font->height;
    const bool up = opt.direction == TextDirection::Up;
    const long long w = up ? across : along;
    const long long h = up ? along : across;
    const long long top = opt.valign == TextVAlign::Top ? y : y - h + 1;
    return Box{x, top, x + w - 1, top + h - 1};
}

// Byte 0 is a blank cell whatever the font holds there.
std::uint8_t glyphRow(const Font& f, unsigned char code, int row) {
    return code == 0 ? 0 : f.bits[code * f.height + row];
}

// Both writers fill the clipped box [cx1, cx2] x [cy1, cy2] directly, row by
// row, with every pixel either fg or bg.
void drawRight(Context& ctx, const unsigned char* text, const Font& f, const Box& b, int cx1, int cx2,
               int cy1, int cy2, Color fg, Color bg) {
    for (int sy = cy1; sy <= cy2; ++sy) {
        const int row = static_cast<int>(sy - b.y1);
        std::uint32_t* px = ctx.row(sy);
        for (int sx = cx1; sx <= cx2;) {
            const long long off = sx - b.x1;
            const unsigned char code = text[off / f.width];
            const std::uint8_t bits = glyphRow(f, code, row);
            // The rest of this character cell inside the clip box.
            const int col0 = static_cast<int>(off % f.width);
            const int cols = std::min(f.width - col0, cx2 - sx + 1);
            for (int c = col0; c < col0 + cols; ++c) px[sx++] = ((bits >> (7 - c)) & 1) ? fg : bg;
        }
    }
}

void drawUp(Context& ctx, const unsigned char* text, const Font& f, const Box& b, int cx1, int cx2,
            int cy1, int cy2, Color fg, Color bg) {
    // The first character sits at the bottom; within a cell, glyph column c is
    // c rows above the cell's bottom and glyph row r is r pixels from the left.
    for (int sy = cy1; sy <= cy2; ++sy) {
        const long long fromBottom = b.y2 - sy;
        const unsigned char code = text[fromBottom / f.width];
        const int shift = 7 - static_cast<int>(fromBottom % f.width);
        std::uint32_t* px = ctx.row(sy);
        for (int sx = cx1; sx <= cx2; ++sx)
            px[sx] = ((glyphRow(f, code, static_cast<int>(sx - b.x1)) >> shift) & 1) ? fg : bg;
    }
}

}  // namespace

void drawString(Context& ctx, const char* text, int len, int x, int y, const TextOption& opt) {
    if (text == nullptr || len <= 0 || opt.font == nullptr) return;
    const Font& f = *opt.font;
    const Box b = boundingBox(opt, len, x, y);
    const Rect& clip = ctx.clipBox();
    if (clip.empty()) return;
    const int cx1 = static_cast<int>(std::max<long long>(b.x1, clip.x1));
    const int cx2 = static_cast<int>(std::min<long long>(b.x2, clip.x2));
    const int cy1 = static_cast<int>(std::max<long long>(b.y1, clip.y1));
    const int cy2 = static_cast<int>(std::min<long long>(b.y2, clip.y2));
    if (cx1 > cx2 || cy1 > cy2) return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    if (opt.direction == TextDirection::Up)
        drawUp(ctx, bytes, f, b, cx1, cx2, cy1, cy2, opt.fg, opt.bg);
    else
        drawRight(ctx, bytes, f, b, cx1, cx2, cy1, cy2, opt.fg, opt.bg);
    ctx.markDamage(cx1, cy1, cx2, cy2);
}

int textWidth(const TextOption& opt, int len) {
    if (opt.direction == TextDirection::Up) return opt.font->height;
    return std::max(len, 0) * opt.font->width;
}

int textHeight(const TextOption& opt, int len) {
    if (opt.direction == TextDirection::Up) return std::max(len, 0) * opt.font->width;
    return opt.font->height;
}

void textXY(Context& ctx, int x, int y, const char* text, Color fg, Color bg) {
    if (text == nullptr) return;
    TextOption opt;
    opt.font = &defaultFont();
    opt.fg = fg;
    opt.bg = bg;
    drawString(ctx, text, static_cast<int>(std::strlen(text)), x, y, opt);
}

}  // namespace gfx

#include "gfx/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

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

// The glyphs of a font a quarter turn round: for each code and glyph column,
// the column's pixels as bits, glyph row r in bit r. Up text reads a whole
// screen row of a cell from one of these.
class TurnedGlyphs {
public:
    explicit TurnedGlyphs(const Font& f) : font_(&f) {
        for (int code = 1; code < 256; ++code)
            for (int c = 0; c < 8; ++c) {
                std::uint16_t bits = 0;
                for (int r = 0; r < f.height && r < 16; ++r)
                    bits |= static_cast<std::uint16_t>(((f.bits[code * f.height + r] >> (7 - c)) & 1) << r);
                cols_[static_cast<std::size_t>(code * 8 + c)] = bits;
            }
    }
    const Font* font() const { return font_; }
    const std::uint16_t* columns(unsigned char code) const { return &cols_[static_cast<std::size_t>(code * 8)]; }

private:
    const Font* font_;
    std::array<std::uint16_t, 256 * 8> cols_{};  // code 0 stays blank
};

// Made on the first Up text of each font, then kept.
const TurnedGlyphs& turned(const Font& f) {
    static std::array<std::optional<TurnedGlyphs>, 8> made;
    for (auto& t : made) {
        if (t && t->font() == &f) return *t;
        if (!t) return t.emplace(f);
    }
    static std::optional<TurnedGlyphs> spare;  // more fonts than ever exist: the last one asked
    if (!spare || spare->font() != &f) spare.emplace(f);
    return *spare;
}

// The eight pixels of every byte of bits in one pair of colours, bit i in
// pixel i: a screen row of an upward cell is one or two of these.
class ByteSpans {
public:
    ByteSpans() = default;
    ByteSpans(Color fg, Color bg) : fg_(fg), bg_(bg) {
        for (int bits = 0; bits < 256; ++bits)
            for (int i = 0; i < 8; ++i) px_[static_cast<std::size_t>(bits)][i] = ((bits >> i) & 1) ? fg : bg;
    }
    bool colours(Color fg, Color bg) const { return fg_ == fg && bg_ == bg; }
    const std::uint32_t* span(unsigned bits) const { return px_[bits].data(); }

private:
    Color fg_ = 0, bg_ = 0;
    std::array<std::array<std::uint32_t, 8>, 256> px_{};
};

// Made for the first Up text of each pair of colours; a few pairs are kept,
// the oldest made again when another comes.
const ByteSpans& byteSpans(Color fg, Color bg) {
    static std::array<std::optional<ByteSpans>, 4> made;
    static std::size_t next = 0;
    for (auto& t : made)
        if (t && t->colours(fg, bg)) return *t;
    auto& t = made[next];
    next = (next + 1) % made.size();
    return t.emplace(fg, bg);
}

// One screen row of an upward cell: n pixels from glyph row `first` of the
// glyph column `bits`.
inline void upRow(std::uint32_t* px, const ByteSpans& spans, unsigned bits, int first, int n) {
    if (first == 0 && n == 8) {
        std::memcpy(px, spans.span(bits & 0xFF), 8 * sizeof *px);
        return;
    }
    std::uint32_t line[16];
    std::memcpy(line, spans.span(bits & 0xFF), 8 * sizeof *line);
    std::memcpy(line + 8, spans.span(bits >> 8), 8 * sizeof *line);
    std::memcpy(px, line + first, static_cast<std::size_t>(n) * sizeof *px);
}

void drawUp(Context& ctx, const unsigned char* text, const Font& f, const Box& b, int cx1, int cx2,
            int cy1, int cy2, Color fg, Color bg) {
    // The first character sits at the bottom; within a cell, glyph column c is
    // c rows above the cell's bottom and glyph row r is r pixels from the left.
    const TurnedGlyphs& g = turned(f);
    const ByteSpans& spans = byteSpans(fg, bg);
    const int first = static_cast<int>(cx1 - b.x1);
    const int n = cx2 - cx1 + 1;
    const int width = f.width;
    const long long fromBottom = b.y2 - cy2;
    long long cell = fromBottom / width;
    int c = static_cast<int>(fromBottom % width);
    // Cell by cell from the bottom row of the clipped box up.
    const std::ptrdiff_t stride = ctx.width();
    std::uint32_t* px = ctx.row(cy2) + cx1;
    for (int sy = cy2; sy >= cy1; ++cell, c = 0) {
        const std::uint16_t* cols = g.columns(text[cell]) + c;
        const int rows = std::min(width - c, sy - cy1 + 1);  // of this cell in the box
        sy -= rows;
        if (rows == 8 && first == 0 && n == 8) {
            // A whole cell of eight rows of eight pixels, the common case.
            for (int i = 0; i < 8; ++i, px -= stride) std::memcpy(px, spans.span(cols[i] & 0xFF), 8 * sizeof *px);
            continue;
        }
        for (int i = 0; i < rows; ++i, px -= stride) upRow(px, spans, cols[i], first, n);
    }
}

// Draws the string and returns the box it wrote, clipped; empty when none.
Rect drawUnmarked(Context& ctx, const char* text, int len, int x, int y, const TextOption& opt) {
    if (text == nullptr || len <= 0 || opt.font == nullptr) return Rect{};
    const Font& f = *opt.font;
    const Box b = boundingBox(opt, len, x, y);
    const Rect& clip = ctx.clipBox();
    if (clip.empty()) return Rect{};
    const int cx1 = static_cast<int>(std::max<long long>(b.x1, clip.x1));
    const int cx2 = static_cast<int>(std::min<long long>(b.x2, clip.x2));
    const int cy1 = static_cast<int>(std::max<long long>(b.y1, clip.y1));
    const int cy2 = static_cast<int>(std::min<long long>(b.y2, clip.y2));
    if (cx1 > cx2 || cy1 > cy2) return Rect{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    if (opt.direction == TextDirection::Up)
        drawUp(ctx, bytes, f, b, cx1, cx2, cy1, cy2, opt.fg, opt.bg);
    else
        drawRight(ctx, bytes, f, b, cx1, cx2, cy1, cy2, opt.fg, opt.bg);
    return Rect{cx1, cy1, cx2, cy2};
}

}  // namespace

void drawString(Context& ctx, const char* text, int len, int x, int y, const TextOption& opt) {
    const Rect r = drawUnmarked(ctx, text, len, x, y, opt);
    if (!r.empty()) ctx.markDamage(r.x1, r.y1, r.x2, r.y2);
}

void drawString(Context& ctx, const char* text, int len, int x, int y, const TextOption& opt,
                DamageBatch& damage) {
    damage.add(drawUnmarked(ctx, text, len, x, y, opt));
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

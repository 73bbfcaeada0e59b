// Converts the PC console fonts (PSF1 with a Unicode table) into the
// program's 256-glyph code page 437 fonts, written as a C++ source file.
//
//   fontgen OUT.cpp VGA16.psf VGA14.psf VGA8.psf FULL16.psf FULL14.psf FULL8.psf
//
// The 8x16, 8x14 and 8x8 fonts come from the three files; the 6x8 font is
// derived from the 8x8 one. Warnings list every character that had to come
// from elsewhere than its own font.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gfx/cp437.h"

namespace {

constexpr int kCodes = 256;

using Glyph = std::vector<std::uint8_t>;  // one byte per row, bit 7 leftmost

// Where the letters sit in a font's cell.
struct Metrics {
    int capTop = 0;    // top row of 'H'
    int xTop = 0;      // top row of 'x'
    int baseline = 0;  // bottom row of 'x'
    int height = 0;
};

struct PsfFont {
    std::string name;
    int height = 0;
    int glyphCount = 0;
    std::vector<std::uint8_t> bits;   // glyphCount * height bytes
    std::map<char32_t, int> glyphOf;  // Unicode character -> glyph index
    // Characters whose glyphs this file is known to get wrong.
    std::vector<std::pair<char32_t, char32_t>> distrusted;
    Metrics metrics;

    Glyph glyph(int index) const {
        const auto first = bits.begin() + static_cast<long>(index) * height;
        return Glyph(first, first + height);
    }
    bool trusts(char32_t u) const {
        for (auto [lo, hi] : distrusted)
            if (u >= lo && u <= hi) return false;
        return true;
    }
};

// Look-alikes for characters no font has, in order of preference.
const std::map<char32_t, std::vector<char32_t>>& fallbacks() {
    static const std::map<char32_t, std::vector<char32_t>> table = {
        {0x25BA, {0x25B6, 0x25B8}},  // ► as ▶ ▸
        {0x25C4, {0x25C0, 0x25C2}},  // ◄ as ◀ ◂
        {0x25B2, {0x25B4}},          // ▲ as ▴
        {0x25BC, {0x25BE}},          // ▼ as ▾
        {0x25AC, {0x25AE}},          // ▬ as ▮
        {0x263C, {0x00A4}},          // ☼ as ¤
        {0x2302, {0x0394, 0x2206}},  // ⌂ as Δ ∆
        {0x221F, {0x2514}},          // ∟ as └
        {0x2022, {0x2219, 0x25CF}},  // • as ∙ ●
        {0x2219, {0x2022, 0x00B7}},  // ∙ as • ·
        {0x25A0, {0x25AA}},          // ■ as ▪
        {0x2261, {0x039E}},          // ≡ as Ξ
        {0x2229, {0x22C2, 0x006E}},  // ∩ as ⋂ n
        {0x207F, {0x006E}},          // ⁿ as n
        {0x20A7, {0x0050}},          // ₧ as P
    };
    return table;
}

bool fail(const std::string& message) {
    std::fprintf(stderr, "fontgen: %s\n", message.c_str());
    return false;
}

std::string hex(unsigned value, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*X", digits, value);
    return buf;
}

// ---------------------------------------------------------------- reading

// The first and last rows with ink, or {-1, -1} for a blank glyph.
std::pair<int, int> inkRows(const Glyph& g) {
    int top = -1, bottom = -1;
    for (int r = 0; r < static_cast<int>(g.size()); ++r) {
        if (g[static_cast<size_t>(r)] == 0) continue;
        if (top < 0) top = r;
        bottom = r;
    }
    return {top, bottom};
}

bool readPsf(const std::string& path, PsfFont& font) {
    font.name = path.substr(path.find_last_of('/') + 1);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + path);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04)
        return fail(path + " is not an uncompressed PSF1 font");
    const int mode = data[2];
    font.height = data[3];
    font.glyphCount = (mode & 0x01) ? 512 : 256;
    if ((mode & 0x06) == 0) return fail(path + " has no Unicode table");
    const size_t glyphBytes = static_cast<size_t>(font.glyphCount) * font.height;
    if (font.height < 2 || data.size() < 4 + glyphBytes) return fail(path + " is truncated");
    font.bits.assign(data.begin() + 4, data.begin() + 4 + static_cast<long>(glyphBytes));

    // The table lists, per glyph, single characters, then optional combining
    // sequences (after 0xFFFE), closed by 0xFFFF. Only single characters matter.
    size_t pos = 4 + glyphBytes;
    int glyph = 0;
    bool inSequence = false;
    while (glyph < font.glyphCount) {
        if (pos + 2 > data.size()) return fail(path + ": Unicode table is truncated");
        const char32_t u = static_cast<char32_t>(data[pos] | (data[pos + 1] << 8));
        pos += 2;
        if (u == 0xFFFF) {
            ++glyph;
            inSequence = false;
        } else if (u == 0xFFFE) {
            inSequence = true;
        } else if (!inSequence) {
            font.glyphOf.emplace(u, glyph);  // the first glyph claiming it wins
        }
    }

    for (char32_t u : {U'H', U'x'})
        if (!font.glyphOf.count(u) || inkRows(font.glyph(font.glyphOf[u])).first < 0)
            return fail(path + " has no usable '" + std::string(1, static_cast<char>(u)) + "'");
    const auto h = inkRows(font.glyph(font.glyphOf[U'H']));
    const auto x = inkRows(font.glyph(font.glyphOf[U'x']));
    font.metrics = Metrics{h.first, x.first, x.second, font.height};
    return true;
}

// ---------------------------------------------------------------- reshaping

// Splits n neighbouring lines (rows or columns, each a bit mask) into k runs
// that are OR-ed together, returning where each run starts. Of all ways, the
// one altering the fewest pixels of the inked lines wins, so doubled strokes
// and blank lines collapse first and the gaps that shape a glyph survive; ties
// go to the more symmetric split, then to the one with the shortest runs.
std::vector<int> bestRuns(const std::vector<unsigned>& lines, int k) {
    const int n = static_cast<int>(lines.size());
    std::vector<int> best;
    int bestKey[3] = {1 << 30, 0, 0};
    for (unsigned mask = 0; mask < (1u << (n - 1)); ++mask) {
        if (__builtin_popcount(mask) != k - 1) continue;  // mask bit i: a run starts at i + 1
        std::vector<int> starts{0};
        for (int i = 1; i < n; ++i)
            if (mask & (1u << (i - 1))) starts.push_back(i);
        int cost = 0, asym = 0, longest = 0;
        std::vector<int> lens;
        for (size_t g = 0; g < starts.size(); ++g) {
            const int end = g + 1 < starts.size() ? starts[g + 1] : n;
            unsigned merged = 0;
            for (int i = starts[g]; i < end; ++i) merged |= lines[static_cast<size_t>(i)];
            for (int i = starts[g]; i < end; ++i)
                if (lines[static_cast<size_t>(i)])
                    cost += __builtin_popcount(merged ^ lines[static_cast<size_t>(i)]);
            lens.push_back(end - starts[g]);
            longest = std::max(longest, end - starts[g]);
        }
        for (size_t g = 0; g < lens.size(); ++g) asym += std::abs(lens[g] - lens[lens.size() - 1 - g]);
        const int key[3] = {cost, asym, longest};
        if (std::lexicographical_compare(key, key + 3, bestKey, bestKey + 3)) {
            std::copy(key, key + 3, bestKey);
            best = starts;
        }
    }
    return best;
}

std::vector<unsigned> mergeRuns(const std::vector<unsigned>& lines, const std::vector<int>& starts) {
    std::vector<unsigned> out;
    for (size_t g = 0; g < starts.size(); ++g) {
        const size_t end = g + 1 < starts.size() ? static_cast<size_t>(starts[g + 1]) : lines.size();
        unsigned merged = 0;
        for (size_t i = static_cast<size_t>(starts[g]); i < end; ++i) merged |= lines[i];
        out.push_back(merged);
    }
    return out;
}

// Squeezes a glyph of a taller font with other proportions into `to`, band by
// band (above the capitals, capitals above the x-height, x-height, descender)
// so that letters keep the target's x-height and baseline. Empty when ink
// would have no band to go to.
Glyph shrinkGlyph(const Glyph& src, const Metrics& from, const Metrics& to) {
    const int fromBands[5] = {0, from.capTop, from.xTop, from.baseline + 1, from.height};
    const int toBands[5] = {0, to.capTop, to.xTop, to.baseline + 1, to.height};
    Glyph out(static_cast<size_t>(to.height), 0);
    for (int b = 0; b < 4; ++b) {
        std::vector<unsigned> rows(src.begin() + fromBands[b], src.begin() + fromBands[b + 1]);
        const int n = static_cast<int>(rows.size());
        const int k = toBands[b + 1] - toBands[b];
        const bool inked = std::any_of(rows.begin(), rows.end(), [](unsigned r) { return r != 0; });
        if (!inked) continue;
        if (k == 0) return {};
        if (n > k) rows = mergeRuns(rows, bestRuns(rows, k));
        // A band with rows to spare keeps its lowest rows next to the
        // baseline; the descender band hangs from it.
        const int first = b == 3 ? toBands[b] : toBands[b + 1] - static_cast<int>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            out[static_cast<size_t>(first) + i] = static_cast<std::uint8_t>(rows[i]);
    }
    return out;
}

// A glyph of another font brought into the cell of `to`, or an empty glyph
// when that would lose ink. Box-drawing and block characters, and whatever
// else runs from the top of its cell to the bottom, fill their cell:
// one hanging from one edge (the half blocks) is resampled so that it keeps
// its share of the cell, one running from top to bottom (full blocks, shades,
// vertical lines) is cut or extended with its own two-row pattern. Letters and
// signs are moved as they are between fonts that place letters alike, else
// squeezed band by band.
Glyph fitGlyph(char32_t u, const Glyph& src, const PsfFont& from, const PsfFont& to) {
    const int hs = from.height, ht = to.height;
    // Box drawing, block elements, and anything drawn from edge to edge
    // (◘ and ◙ are the inverse of a bullet and a circle).
    const bool edgeToEdge = src.front() != 0 && src.back() != 0;
    const bool cellArt = (u >= 0x2500 && u <= 0x259F) || edgeToEdge;
    const bool top = cellArt && src.front() != 0, bottom = cellArt && src.back() != 0;
    Glyph out(static_cast<size_t>(ht), 0);
    if (top != bottom) {
        for (int r = 0; r < ht; ++r) out[static_cast<size_t>(r)] = src[static_cast<size_t>(r * hs / ht)];
        return out;
    }
    if (top && bottom) {
        const int offset = (ht - hs) / 2;  // centred, as box-drawing lines are
        for (int r = 0; r < ht; ++r) {
            int s = r - offset;
            if (s < 0) s = (-s) % 2;
            if (s >= hs) s = hs - 2 + (s - hs) % 2;
            out[static_cast<size_t>(r)] = src[static_cast<size_t>(s)];
        }
        return out;
    }
    const Metrics& a = from.metrics;
    const Metrics& b = to.metrics;
    if (a.capTop == b.capTop && a.xTop == b.xTop && a.baseline == b.baseline) {
        const auto [first, last] = inkRows(src);
        if (first < 0 || last >= ht) return {};
        for (int s = first; s <= last; ++s) out[static_cast<size_t>(s)] = src[static_cast<size_t>(s)];
        return out;
    }
    if (hs > ht) return shrinkGlyph(src, a, b);
    return {};
}

// ---------------------------------------------------------------- code page 437

// Where a glyph came from, for the warnings.
struct Source {
    char32_t used = 0;
    const PsfFont* font = nullptr;
};

// The code page 437 version of fonts[index]: for each byte its character,
// else the same character from the other fonts (nearest height first), else a
// look-alike, first from this font, then from the others, else a blank glyph.
// The look-alikes and the glyphs taken from another font are listed in
// *substituted (Debian's console fonts always need a few: they are written
// into the generated source, not onto every build's output); a blank glyph
// is a warning.
std::vector<std::uint8_t> toCp437(const std::vector<PsfFont>& fonts, size_t index, const PsfFont& distinct,
                                  std::string* substituted) {
    const PsfFont& font = fonts[index];
    std::vector<const PsfFont*> order{&font};
    for (const PsfFont& other : fonts)
        if (&other != &font) order.push_back(&other);
    std::stable_sort(order.begin() + 1, order.end(), [&](const PsfFont* a, const PsfFont* b) {
        return std::abs(a->height - font.height) < std::abs(b->height - font.height);
    });

    auto lookUp = [&](char32_t u, const PsfFont& from) -> Glyph {
        auto it = from.glyphOf.find(u);
        if (it == from.glyphOf.end() || !from.trusts(u)) return {};
        const Glyph g = from.glyph(it->second);
        // A font may map a visible character to an empty glyph by mistake
        // (Uni2-VGA14 does so for the pilcrow): only spaces may be blank.
        if (inkRows(g).first < 0 && u != 0x0020 && u != 0x00A0) return {};
        if (&from == &font || (&from == &distinct && from.height == font.height)) return g;
        return fitGlyph(u, g, from, font);
    };

    auto candidatesOf = [](int b) {
        const char32_t want = gfx::cp437ToUnicode(static_cast<std::uint8_t>(b));
        std::vector<char32_t> candidates{want};
        if (auto fb = fallbacks().find(want); fb != fallbacks().end())
            candidates.insert(candidates.end(), fb->second.begin(), fb->second.end());
        return candidates;
    };

    // A console font may draw two code page 437 characters with one glyph
    // (═ as ─, ▲ as ↑): those bytes come from the font that tells them apart.
    // Only a byte's own character counts as a user of a glyph: a look-alike
    // (₧ drawn as P) must not take P away from its font.
    std::map<int, int> users;  // glyph index in the font -> bytes whose own character it is
    std::vector<int> own(kCodes, -1);
    std::vector<bool> direct(kCodes, false);
    for (int b = 1; b < kCodes; ++b) {
        const std::vector<char32_t> candidates = candidatesOf(b);
        for (size_t k = 0; k < candidates.size(); ++k) {
            auto it = font.glyphOf.find(candidates[k]);
            if (it != font.glyphOf.end() && font.trusts(candidates[k])) {
                own[static_cast<size_t>(b)] = it->second;
                direct[static_cast<size_t>(b)] = k == 0;
                if (k == 0) ++users[it->second];
                break;
            }
        }
    }
    auto shared = [&](int b) {
        const int g = own[static_cast<size_t>(b)];
        if (g < 0 || b == 0x20 || b == 0xFF) return false;
        return users[g] > (direct[static_cast<size_t>(b)] ? 1 : 0);
    };

    std::vector<std::uint8_t> out(static_cast<size_t>(kCodes) * font.height, 0);
    std::string blank;
    substituted->clear();
    for (int b = 1; b < kCodes; ++b) {
        const char32_t want = gfx::cp437ToUnicode(static_cast<std::uint8_t>(b));
        const std::vector<char32_t> candidates = candidatesOf(b);
        // The font of the same size that tells every character apart comes
        // right after this one, before any resampled glyph; first, for a byte
        // this font draws like another.
        std::vector<const PsfFont*> sources = order;
        if (distinct.height == font.height) sources.insert(sources.begin() + (shared(b) ? 0 : 1), &distinct);
        Glyph glyph;
        Source src;
        for (char32_t u : candidates) {
            for (const PsfFont* f : sources) {
                glyph = lookUp(u, *f);
                if (!glyph.empty()) {
                    src = Source{u, f};
                    break;
                }
            }
            if (src.font) break;
        }
        const std::string code = " 0x" + hex(static_cast<unsigned>(b), 2) + " U+" + hex(want, 4);
        if (!src.font) {
            blank += code;
            continue;
        }
        // The same-size companion font is an expected source; anything else
        // (a look-alike, a resampled glyph) is worth a word at build time.
        const bool companion = src.font == &distinct && distinct.height == font.height;
        if (src.used != want || (src.font != &font && !companion)) {
            *substituted += code + " (";
            if (src.used != want) *substituted += "drawn as U+" + hex(src.used, 4);
            if (src.used != want && src.font != &font && !companion) *substituted += " ";
            if (src.font != &font && !companion) *substituted += "taken from " + src.font->name;
            *substituted += ")";
        }
        std::copy(glyph.begin(), glyph.end(), out.begin() + static_cast<long>(b) * font.height);
    }
    if (!blank.empty())
        std::fprintf(stderr, "fontgen: warning: %s: blank glyph for%s\n", font.name.c_str(),
                     blank.c_str());
    return out;
}

// ---------------------------------------------------------------- 6x8

// Narrows one 8x8 glyph to 6 columns by OR-ing runs of neighbouring columns.
// Box-drawing and block characters join their neighbours, so they all merge
// the same columns (0-1 and 6-7), which keeps their lines on common columns
// and the cell edges covered. Any other glyph is squeezed into 5 columns,
// leaving the sixth blank as spacing (into all 6 when it uses column 7), by
// the grouping that alters it least.
std::array<std::uint8_t, 8> narrowGlyph(const std::uint8_t* rows, char32_t u) {
    std::vector<unsigned> cols(8, 0);  // bit r = row r
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            if ((rows[r] >> (7 - c)) & 1) cols[static_cast<size_t>(c)] |= 1u << r;

    std::vector<unsigned> narrow;
    if (u >= 0x2500 && u <= 0x259F) {
        narrow = mergeRuns(cols, {0, 2, 3, 4, 5, 6});
    } else {
        if (cols[7] == 0) cols.pop_back();
        narrow = mergeRuns(cols, bestRuns(cols, static_cast<int>(cols.size()) - 2));
    }
    std::array<std::uint8_t, 8> out{};
    for (size_t c = 0; c < narrow.size(); ++c)
        for (int r = 0; r < 8; ++r)
            if ((narrow[c] >> r) & 1) out[static_cast<size_t>(r)] |= static_cast<std::uint8_t>(0x80u >> c);
    return out;
}

std::vector<std::uint8_t> narrowFont(const std::vector<std::uint8_t>& bits8x8) {
    std::vector<std::uint8_t> out(bits8x8.size());
    for (int b = 0; b < kCodes; ++b) {
        const auto g = narrowGlyph(&bits8x8[static_cast<size_t>(b) * 8],
                                   gfx::cp437ToUnicode(static_cast<std::uint8_t>(b)));
        std::copy(g.begin(), g.end(), out.begin() + b * 8);
    }
    return out;
}

// ---------------------------------------------------------------- output

void writeFont(std::FILE* out, const char* func, int width, int height,
               const std::vector<std::uint8_t>& bits) {
    std::fprintf(out, "\nconstexpr std::uint8_t k_%s[%d] = {\n", func, kCodes * height);
    for (int b = 0; b < kCodes; ++b) {
        std::fprintf(out, "   ");
        for (int r = 0; r < height; ++r)
            std::fprintf(out, " 0x%02X,", bits[static_cast<size_t>(b) * height + r]);
        std::fprintf(out, "  // 0x%02X\n", b);
    }
    std::fprintf(out, "};\n");
    std::fprintf(out, "constexpr Font kFont_%s{%d, %d, k_%s};\n", func, width, height, func);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: fontgen OUT.cpp VGA16.psf VGA14.psf VGA8.psf FULL16.psf FULL14.psf FULL8.psf\n");
        return 2;
    }
    const char* funcs[] = {"font8x16", "font8x14", "font8x8"};
    const int heights[] = {16, 14, 8};
    // The first three fonts are the sources; the other three, of the same
    // sizes, give every character a glyph of its own.
    std::vector<PsfFont> fonts(3), full(3);
    for (size_t i = 0; i < 6; ++i) {
        PsfFont& f = i < 3 ? fonts[i] : full[i - 3];
        if (!readPsf(argv[i + 2], f)) return 1;
        if (f.height != heights[i % 3]) {
            fail(std::string(argv[i + 2]) + " is 8x" + std::to_string(f.height) + ", not 8x" +
                 std::to_string(heights[i % 3]));
            return 1;
        }
    }
    // The Greek letters of the 8x8 console fonts sit under the wrong code
    // points (α shows ß, Γ shows ├, π shows ≡, ...), in both families: take
    // them from the 8x14.
    fonts[2].distrusted.push_back({0x0370, 0x03FF});
    full[2].distrusted.push_back({0x0370, 0x03FF});

    std::vector<std::uint8_t> cp[3];
    std::string substituted[3];
    for (size_t i = 0; i < 3; ++i) cp[i] = toCp437(fonts, i, full[i], &substituted[i]);
    const std::vector<std::uint8_t> narrow = narrowFont(cp[2]);

    const std::string outPath = argv[1];
    const std::string tmpPath = outPath + ".tmp";
    std::FILE* out = std::fopen(tmpPath.c_str(), "w");
    if (!out) {
        fail("cannot write " + tmpPath);
        return 1;
    }
    std::fprintf(out,
                 "// Generated at build time by fontgen from the console fonts. Do not edit.\n");
    for (size_t i = 0; i < 3; ++i)
        if (!substituted[i].empty())
            std::fprintf(out, "// %s lacks%s\n", fonts[i].name.c_str(), substituted[i].c_str());
    std::fprintf(out, "#include <cstdint>\n\n#include \"gfx/font.h\"\n\nnamespace gfx {\nnamespace {\n");
    for (int i = 0; i < 3; ++i) writeFont(out, funcs[i], 8, heights[i], cp[i]);
    writeFont(out, "font6x8", 6, 8, narrow);
    std::fprintf(out, "\n}  // namespace\n\n");
    for (const char* f : {"font8x16", "font8x14", "font8x8", "font6x8"})
        std::fprintf(out, "const Font& %s() { return kFont_%s; }\n", f, f);
    std::fprintf(out, "\n}  // namespace gfx\n");
    const bool ok = std::fclose(out) == 0;
    if (!ok || std::rename(tmpPath.c_str(), outPath.c_str()) != 0) {
        std::remove(tmpPath.c_str());
        fail("cannot write " + outPath);
        return 1;
    }
    return 0;
}

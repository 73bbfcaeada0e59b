#include "language/shown_text.h"

namespace gfx {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// The length of the whole, shortest UTF-8 sequence at text[i], or 0 when the
// byte there starts none (cut short, overlong, a surrogate, beyond U+10FFFF).
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t len = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    const auto b1 = static_cast<unsigned char>(text[i + 1]);
    if (b == 0xE0 && b1 < 0xA0) return 0;   // overlong
    if (b == 0xED && b1 >= 0xA0) return 0;  // a surrogate
    if (b == 0xF0 && b1 < 0x90) return 0;   // overlong
    if (b == 0xF4 && b1 >= 0x90) return 0;  // beyond U+10FFFF
    return len;
}

long codePoint(std::string_view seq) {
    const auto b0 = static_cast<unsigned char>(seq[0]);
    long cp = seq.size() == 2 ? (b0 & 0x1F) : seq.size() == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < seq.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(seq[k]) & 0x3F);
    return cp;
}

// The characters a terminal would not print as text: the C1 controls steer
// some terminals as ESC does; the others reorder or break the line.
bool steers(long cp) {
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

// The next character or escape of text from i, advancing i past what it shows.
// *characters is how many characters it takes on the line.
std::string nextShown(std::string_view text, std::size_t& i, std::size_t* characters) {
    const auto b = static_cast<unsigned char>(text[i]);
    auto byteEscape = [&](unsigned char byte) {
        ++i;
        *characters = 4;
        return std::string{'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    };
    auto shortEscape = [&](char letter) {
        ++i;
        *characters = 2;
        return std::string{'\\', letter};
    };
    if (b == '\n') return shortEscape('n');
    if (b == '\t') return shortEscape('t');
    if (b == '\r') return shortEscape('r');
    if (b == '\\') return shortEscape('\\');
    if (b < 0x20 || b == 0x7F) return byteEscape(b);
    *characters = 1;
    if (b < 0x80) return std::string(1, text[i++]);
    const std::size_t len = utf8Length(text, i);
    if (len == 0) return byteEscape(b);
    const std::string_view seq = text.substr(i, len);
    const long cp = codePoint(seq);
    if (cp <= 0x9F) return byteEscape(b);  // a C1 control, shown byte by byte as it came
    if (steers(cp)) {
        i += len;
        *characters = 6;
        std::string out = "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 15];
        return out;
    }
    i += len;
    return std::string(seq);
}

}  // namespace

std::string shownText(std::string_view text) {
    std::string out;
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t characters = 0;
        const std::string piece = nextShown(text, i, &characters);
        if (columns + characters > kShownCharacters) return out + "...";
        out += piece;
        columns += characters;
    }
    return out;
}

}  // namespace gfx

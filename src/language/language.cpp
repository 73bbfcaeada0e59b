/*
 * Picks a Language from the locale variables and looks texts up in its catalog by binary search. A
 * Language is only a pointer into kCatalogs, null for the original texts, so copying one is cheap
 * and frees nothing. Texts stay in code page 437 until cp437ToUtf8 converts them.
 */
#include "language/language.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "gfx/cp437.h"

namespace gfx {

std::optional<Language> languageOfCode(std::string_view code) {
    // Without a separator the whole code is kept; "fr_FR.UTF-8" gives "fr".
    const std::string_view name = code.substr(0, code.find_first_of("_.@"));
    if (name == "C" || name == "POSIX") return Language{};
    if (name.empty()) return std::nullopt;
    for (int i = 0; i < kCatalogCount; ++i)
        if (name == kCatalogs[i].code) return Language{&kCatalogs[i]};
    return std::nullopt;
}

LocaleVariables LocaleVariables::fromEnvironment() {
    // All four are const char*, so the compiler would not notice a change in their order.
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

Language chooseLanguage(const LocaleVariables& v) {
    const auto set = [](const char* s) { return s != nullptr && *s != '\0'; };
    // A set LANGUAGE decides alone: if none of its codes matches, LC_ALL and the rest are not
    // consulted.
    if (set(v.language)) {
        std::string_view list = v.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (const std::optional<Language> l = languageOfCode(list.substr(0, colon))) return *l;
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
        return Language{};
    }
    for (const char* s : {v.lcAll, v.lcMessages, v.lang})
        if (set(s)) return languageOfCode(s).value_or(Language{});
    return Language{};
}

std::string languageCodes() {
    std::string codes;
    for (int i = 0; i < kCatalogCount; ++i) codes += std::string(kCatalogs[i].code) + ", ";
    return codes.empty() ? "C" : codes.substr(0, codes.size() - 2) + " or C";
}

const char* translate(Language lang, const char* original) {
    if (lang.catalog == nullptr || original == nullptr) return original;
    // Binary search: the entries are sorted by their original's bytes.
    int lo = 0, hi = lang.catalog->count;
    // A match can only lie in [lo, hi). strcmp compares bytes as unsigned, so the entries must be
    // sorted that way too.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = std::strcmp(lang.catalog->entries[mid].original, original);
        if (c == 0) return lang.catalog->entries[mid].translated;
        if (c < 0) lo = mid + 1;
        else hi = mid;
    }
    return original;
}

std::string cp437ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto b = static_cast<std::uint8_t>(ch);
        // Line ends and tabs stay themselves, not the graphics of 0x09 and 0x0A.
        const char32_t u = b < 0x80 && (b >= 0x20 || b == '\n' || b == '\t') ? b : cp437ToUnicode(b);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            // Code page byte 0x82 is U+00E9, written as C3 A9.
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

}  // namespace gfx

// The language of the program's texts: the original ones (French help and
// captions, English panel, prompts and dialog) or one of the catalogs built
// from po/*.po, chosen once at start-up as Linux programs choose.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gfx {

// One language's texts, compiled from its .po file at build time: pairs of
// original and translated text in code page 437, sorted by the original.
struct CatalogEntry {
    const char* original;
    const char* translated;
};
struct Catalog {
    const char* code;  // "en", "fr": the .po file's name
    const CatalogEntry* entries;
    int count;
};

// The catalogs the build found (generated from po/*.po).
extern const Catalog kCatalogs[];
extern const int kCatalogCount;

// A language: a catalog, or none for the original texts.
struct Language {
    const Catalog* catalog = nullptr;

    bool isOriginal() const { return catalog == nullptr; }
    // "C" for the original texts.
    const char* code() const { return catalog ? catalog->code : "C"; }
    friend bool operator==(const Language&, const Language&) = default;
};

// The language a locale name or code names: "fr", "fr_FR.UTF-8", "en_GB@euro"
// by their first part; "C", "C.UTF-8" and "POSIX" name the original texts.
// Empty when no catalog speaks it.
std::optional<Language> languageOfCode(std::string_view code);

// The locale variables that choose the language, in the order they count.
struct LocaleVariables {
    const char* language = nullptr;    // LANGUAGE: a colon-separated list of codes
    const char* lcAll = nullptr;       // LC_ALL
    const char* lcMessages = nullptr;  // LC_MESSAGES
    const char* lang = nullptr;        // LANG

    static LocaleVariables fromEnvironment();
};

// The first set variable of LANGUAGE, LC_ALL, LC_MESSAGES and LANG decides;
// in LANGUAGE's list the first code with a catalog wins (C or POSIX stops at
// the original texts). Unset, C, POSIX or a language without a catalog: the
// original texts.
Language chooseLanguage(const LocaleVariables& v);

// The codes a user may name: "en, fr or C".
std::string languageCodes();

// The text in the language: its catalog's translation, or `original` itself
// when there is none. Never allocates; the result lives as long as the program.
const char* translate(Language lang, const char* original);

// A code page 437 text as UTF-8, for a terminal.
std::string cp437ToUtf8(std::string_view text);

}  // namespace gfx

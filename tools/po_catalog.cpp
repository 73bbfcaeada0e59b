// Turns the translation catalogs (gettext .po files, UTF-8) into the program's
// own tables, and the desktop entry into one that carries their translations.
//
//   po_catalog catalog OUT.cpp po/en.po po/fr.po ...
//   po_catalog desktop TEMPLATE.desktop OUT.desktop po/en.po po/fr.po ...
//
// The catalog source holds every translated entry in code page 437, the
// character set the fonts draw; a text that code page 437 cannot draw stops
// the build with its file and line. Untranslated and fuzzy entries are left
// out, so the original text shows.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/cp437.h"

namespace {

struct Entry {
    std::string original, translated;  // UTF-8
    int line = 0;
};

struct PoFile {
    std::string path, code;
    std::vector<Entry> entries;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "po_catalog: %s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

// The text of one quoted string of a .po line, its escapes undone.
std::string unquote(const std::string& s, const std::string& where) {
    const std::size_t a = s.find('"'), b = s.rfind('"');
    if (a == std::string::npos || b == a) fail(where, "a quoted string was expected");
    std::string out;
    for (std::size_t i = a + 1; i < b; ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= b) fail(where, "a lone backslash");
        switch (s[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: fail(where, std::string("an unknown escape \\") + s[i]);
        }
    }
    return out;
}

PoFile readPo(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "cannot be read");
    PoFile po;
    po.path = path;
    const std::size_t slash = path.find_last_of('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    po.code = name.substr(0, name.rfind('.'));

    enum Field { None, Context, Id, Str } field = None;
    Entry e;
    bool fuzzy = false, hasContext = false;
    const auto finish = [&] {
        if (field != None && !e.original.empty() && !e.translated.empty() && !fuzzy && !hasContext)
            po.entries.push_back(e);
        e = Entry{};
        field = None;
        fuzzy = hasContext = false;
    };
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::string where = path + ":" + std::to_string(n);
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (field == Str) finish();
            if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) fuzzy = true;
            continue;
        }
        if (line.rfind("msgctxt", 0) == 0) {
            if (field == Str) finish();
            field = Context;
            hasContext = true;
        } else if (line.rfind("msgid_plural", 0) == 0) {
            fail(where, "plural forms are not used by this program");
        } else if (line.rfind("msgid", 0) == 0) {
            if (field == Str) finish();
            field = Id;
            e.line = n;
            e.original = unquote(line.substr(5), where);
        } else if (line.rfind("msgstr", 0) == 0) {
            if (field != Id) fail(where, "msgstr without msgid");
            field = Str;
            e.translated = unquote(line.substr(6), where);
        } else if (line[0] == '"') {
            const std::string more = unquote(line, where);
            if (field == Id) e.original += more;
            else if (field == Str) e.translated += more;
            else if (field != Context) fail(where, "a string outside an entry");
        } else {
            fail(where, "not a line of a .po file");
        }
    }
    finish();
    std::sort(po.entries.begin(), po.entries.end(),
              [](const Entry& a, const Entry& b) { return a.original < b.original; });
    for (std::size_t i = 1; i < po.entries.size(); ++i)
        if (po.entries[i].original == po.entries[i - 1].original)
            fail(path + ":" + std::to_string(po.entries[i].line), "the same msgid twice");
    return po;
}

// UTF-8 to code page 437, or the build stops.
std::string toCp437(const std::string& s, const std::string& where) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t u = 0;
        int n = 0;
        if (c < 0x80) u = c, n = 1;
        else if ((c & 0xE0) == 0xC0) u = c & 0x1F, n = 2;
        else if ((c & 0xF0) == 0xE0) u = c & 0x0F, n = 3;
        else if ((c & 0xF8) == 0xF0) u = c & 0x07, n = 4;
        else fail(where, "not UTF-8");
        if (i + n > s.size()) fail(where, "not UTF-8");
        for (int k = 1; k < n; ++k) u = (u << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        // Line ends and tabs are themselves; every other character is drawn.
        if (u == '\n' || u == '\t' || (u >= 0x20 && u < 0x7F)) {
            out += static_cast<char>(u);
            continue;
        }
        const int b = gfx::unicodeToCp437(u);
        if (b <= 0) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(u));
            fail(where, std::string("the character ") + hex + " is not in code page 437");
        }
        out += static_cast<char>(b);
    }
    return out;
}

// A C++ name for a language code such as sr@latin.
std::string ident(const std::string& code) {
    std::string out = "k_";
    for (const char c : code) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// A C++ string literal; octal escapes, which never run on into the next byte.
std::string literal(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            out += ch;
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\%03o", c);
            out += esc;
        }
    }
    return out + "\"";
}

int writeCatalog(const std::string& out, const std::vector<PoFile>& files) {
    std::ostringstream s;
    s << "// Generated by po_catalog from the .po files; do not edit.\n"
         "#include \"language/language.h\"\n\nnamespace gfx {\nnamespace {\n\n";
    for (const PoFile& po : files) {
        // Sorted again by the code page 437 bytes the program compares.
        std::vector<std::pair<std::string, std::string>> rows;
        for (const Entry& e : po.entries) {
            const std::string where = po.path + ":" + std::to_string(e.line);
            rows.emplace_back(toCp437(e.original, where), toCp437(e.translated, where));
        }
        std::sort(rows.begin(), rows.end());
        s << "constexpr CatalogEntry " << ident(po.code) << "[] = {\n";
        for (const auto& [a, b] : rows) s << "    {" << literal(a) << ",\n     " << literal(b) << "},\n";
        if (rows.empty()) s << "    {\"\", \"\"},\n";
        s << "};\n\n";
    }
    s << "}  // namespace\n\nconst Catalog kCatalogs[] = {\n";
    for (const PoFile& po : files)
        s << "    {" << literal(po.code) << ", " << ident(po.code) << ", " << po.entries.size() << "},\n";
    if (files.empty()) s << "    {\"\", nullptr, 0},\n";
    s << "};\nconst int kCatalogCount = " << files.size() << ";\n\n}  // namespace gfx\n";
    std::ofstream f(out);
    f << s.str();
    return f ? 0 : 1;
}

// Every Name, GenericName, Comment and Keywords line is followed by its
// translations, Key[code]=..., in the catalogs' order.
int writeDesktop(const std::string& in, const std::string& out, const std::vector<PoFile>& files) {
    std::ifstream t(in);
    if (!t) fail(in, "cannot be read");
    std::ostringstream s;
    std::string line;
    while (std::getline(t, line)) {
        s << line << '\n';
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key != "Name" && key != "GenericName" && key != "Comment" && key != "Keywords") continue;
        for (const PoFile& po : files)
            for (const Entry& e : po.entries)
                if (e.original == value) s << key << '[' << po.code << "]=" << e.translated << '\n';
    }
    std::ofstream f(out);
    f << s.str();
    return f ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    const int first = what == "catalog" ? 3 : 4;
    if ((what != "catalog" && what != "desktop") || argc < first) {
        std::fprintf(stderr,
                     "usage: po_catalog catalog OUT.cpp PO...\n"
                     "       po_catalog desktop TEMPLATE OUT PO...\n");
        return 2;
    }
    std::vector<PoFile> files;
    for (int i = first; i < argc; ++i) files.push_back(readPo(argv[i]));
    return what == "catalog" ? writeCatalog(argv[2], files) : writeDesktop(argv[2], argv[3], files);
}

#include "core/help_language.h"

#include <algorithm>
#include <string_view>

namespace lw {

std::string helpInLanguage(gfx::Language lang, const std::string& usage, const char* help) {
    if (lang.isOriginal()) return usage + "\n" + help;
    const std::size_t space = usage.find(' ');
    std::string out = gfx::cp437ToUtf8(gfx::translate(lang, usage.substr(0, space).c_str()));
    out += usage.substr(space == std::string::npos ? usage.size() : space);
    out += "\n";
    std::string_view rest = help;
    while (!rest.empty()) {
        // A blank line stands alone; a line indented further than an option
        // carries on the entry above, and so does a line of a paragraph.
        const bool paragraph = rest[0] != ' ' && rest[0] != '\n';
        std::size_t end = std::min(rest.find('\n'), rest.size() - 1) + 1;
        while (rest[0] != '\n' && end < rest.size()) {
            const std::string_view next = rest.substr(end);
            const bool carriesOn = next.rfind("   ", 0) == 0 || (paragraph && next[0] != ' ' && next[0] != '\n');
            if (!carriesOn) break;
            end += std::min(next.find('\n'), next.size() - 1) + 1;
        }
        const std::string entry(rest.substr(0, end));
        out += entry == "\n" ? entry : gfx::cp437ToUtf8(gfx::translate(lang, entry.c_str()));
        rest.remove_prefix(end);
    }
    return out;
}

}  // namespace lw

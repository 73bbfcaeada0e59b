// The usage and the help of the command line in the chosen language.
#pragma once

#include <string>

#include "language/language.h"

namespace lw {

// `usage` and `help` as the original gives them, or translated for a UTF-8
// terminal: the catalogs translate the word "usage:" and each entry of the
// help on its own, a paragraph, or an option or key with the lines indented
// under it, so that a new option left untranslated leaves the rest translated.
std::string helpInLanguage(gfx::Language lang, const std::string& usage, const char* help);

}  // namespace lw

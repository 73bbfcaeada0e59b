// The help text below the panel: 95 fixed lines in code page 437, of which the
// area below the third row of boxes shows as many as fit, scrolled one line at
// a time.
#pragma once

#include "language/language.h"

namespace lw {

struct Program;

inline constexpr int kHelpLines = 95;

// Help line k (0..kHelpLines - 1), NUL-terminated; line 0 carries the
// program's version.
const char* helpLine(int k);
// Help line k in `lang`; the original line for the original texts.
const char* helpLine(gfx::Language lang, int k);

// The top of the help area in the current screen mode: just below the third
// row of boxes.
int helpTop(const Program& p);

// Moves the first shown line by `step` (-1, 0 or +1), held within the text,
// clears the help area and draws the lines that fit from there down.
void drawHelpText(Program& p, int screenMode, int step);

}  // namespace lw

// Key f: the construction dialog, and the wave boxes and the current wave
// taken up again after it.
#pragma once

namespace lw {

struct Program;

// Not in screen mode 0, which has no room for the dialog's panel.
bool constructionAllowed(const Program& p);
void constructKey(Program& p);

}  // namespace lw

/*
 * Both keys share drawHelpText and the current screen mode; only the sign of the one-line step
 * differs.
 */
#include "commands/help_keys.h"

#include "screen/help_text.h"
#include "state/program.h"

namespace lw {

void helpDown(Program& p) { drawHelpText(p, p.screen.screenMode, +1); }

void helpUp(Program& p) { drawHelpText(p, p.screen.screenMode, -1); }

}  // namespace lw

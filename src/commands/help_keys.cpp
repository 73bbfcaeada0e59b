/*
 * Shifts the help text by one line through ecritsurecran; only the sign differs.
 */
#include "commands/help_keys.h"

#include "screen/help_text.h"
#include "state/program.h"

namespace lw {

void helpDown(Program& p) { ecritsurecran(p, p.screen.md, +1); }

void helpUp(Program& p) { ecritsurecran(p, p.screen.md, -1); }

}  // namespace lw

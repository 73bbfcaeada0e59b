// Keys PgDn and PgUp: the help text below the panel, one line at a time.
#pragma once

namespace lw {

struct Program;

void helpDown(Program& p);  // PgDn: the text moves up by a line
void helpUp(Program& p);    // PgUp: the text moves down by a line

}  // namespace lw

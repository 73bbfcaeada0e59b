// The question asked before leaving the program.
#pragma once

namespace lw {

struct Program;

// Asks "Exit ? (y/n) " and waits for a key other than Esc: y or Y leave the
// key code Esc, any other key sets it to -1.
void exitQuestion(Program& p);
// Ends the main loop.
void leaveProgram(Program& p);

}  // namespace lw

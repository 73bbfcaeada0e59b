#include "commands/exit_question.h"

#include "display/events.h"
#include "gfx/text.h"
#include "state/program.h"

namespace lw {

void exitQuestion(Program& p) {
    gfx::textXY(p.scr(), 0, 0, tr(p, "Exit ? (y/n) "), p.screen.whiteColour, p.screen.blackColour);
    gfx::ModalScope modal(p.gx);
    int& ch = p.loop.keyCode;
    // Only key presses count; another Esc keeps the question open. The
    // question waits for them on the frames' schedule rather than spin.
    do {
        p.loop.lastEvent = p.loop.pacer.modalEvent(p.gx);
        if (p.loop.lastEvent.flags & gfx::M_KEYPRESS) ch = p.loop.lastEvent.key;
    } while (ch == gfx::K_ESC);
    ch = (ch == 'y' || ch == 'Y') ? gfx::K_ESC : -1;
}

void leaveProgram(Program& p) { p.loop.running = false; }

}  // namespace lw

#include "commands/dispatch.h"

#include "core/exit_question.h"
#include "core/frame_timing.h"
#include "core/program.h"
#include "gfx/events.h"

namespace lw {
namespace {

struct Row {
    int code;
    bool (*guard)(const Program&);  // nullptr: always
    void (*handler)(Program&);
};

// The command table in dispatch order. Every row is tested, whatever the rows
// before it did; the order lets a rewritten code reach its own row later.
constexpr Row kRows[] = {
    {'W', nullptr, delayUp},
    {'w', nullptr, delayDown},
    {'D', nullptr, stepUp},
    {'d', nullptr, stepDown},
    {'p', nullptr, pauseOrStep},
    {'P', nullptr, move},
    {gfx::K_ESC, nullptr, exitQuestion},
    {gfx::K_ESC, nullptr, leaveProgram},
};

}  // namespace

void dispatch(Program& p) {
    for (const Row& r : kRows) {
        if (p.loop.ch == r.code && (r.guard == nullptr || r.guard(p))) r.handler(p);
    }
}

}  // namespace lw

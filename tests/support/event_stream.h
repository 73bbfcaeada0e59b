// Bytes read as a stream of events for a whole program on the headless back
// end: keys of every family, clicks and right clicks on boxes and at the
// edges, held buttons, drags, clock steps, the construction dialog and the
// exit question, and what the window system does to the window (resizes to
// any size, exposes, focus changes, moves). The fuzzer feeds it what it
// makes up; the ordinary suite replays the streams that once broke the
// program. Free of GoogleTest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {
class HeadlessDisplay;
}
namespace lw {
struct Program;
}

namespace lwtest {

struct StreamOutcome {
    bool exited = false;  // the user confirmed the exit
    // What went wrong: a dialog or question that its way out did not leave,
    // a turn that never ended, a broken invariant. Empty when all is well.
    std::vector<std::string> faults;
};

// Starts a fresh program on gx (quiet: the automatic show stopped), plays
// the bytes on it, leaves whatever is held or playing, and checks the
// invariants.
StreamOutcome playEventStream(gfx::HeadlessDisplay& gx, lw::Program& p, const std::uint8_t* data, std::size_t size);

// The same on a program of its own.
StreamOutcome playEventStream(const std::uint8_t* data, std::size_t size);
inline StreamOutcome playEventStream(const std::vector<std::uint8_t>& bytes) {
    return playEventStream(bytes.data(), bytes.size());
}

}  // namespace lwtest

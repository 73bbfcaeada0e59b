// What must hold of a running program whatever it was given: the event storm
// and the fuzzer both check these after their events. Free of GoogleTest, so
// the fuzzer links it alone.
#pragma once

#include <string>
#include <vector>

namespace lw {
struct Program;
}

namespace lwtest {

// The boxes lit by the settings of the program as it stands.
std::vector<int> settingBoxes(const lw::Program& p);

// One line per broken invariant, empty when all hold. Call it between turns,
// outside any dialog or question.
std::vector<std::string> brokenInvariants(const lw::Program& p);

// Where the panel on the screen is not the one the state calls for: boxes
// whose record of being lit differs from what the state computes, and key
// boxes whose picture (the corner of their label) differs from their record.
// One line per kind of drift, naming the first few boxes; empty when the
// panel is in step. Check it after every event.
std::vector<std::string> panelDrift(const lw::Program& p);

// The lines one under another, for a failure message.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace lwtest

/*
 * Turns the key code held in p.loop.keyCode into calls of the command handlers, through one
 * constant table of code, optional guard and handler. A single pass walks the table from top to
 * bottom, and handlers share the program state, including the code itself. A handler can therefore
 * pass work to a row further down by changing the code, while a row already passed is not tried
 * again until the next dispatch.
 */
#include "commands/dispatch.h"

#include "commands/amplitude_keys.h"
#include "commands/automatic_show_keys.h"
#include "commands/clock_keys.h"
#include "commands/colour_keys.h"
#include "commands/component_keys.h"
#include "commands/construct_key.h"
#include "commands/exit_question.h"
#include "commands/help_keys.h"
#include "commands/motion_keys.h"
#include "commands/period_keys.h"
#include "commands/place_keys.h"
#include "commands/plane_wave_keys.h"
#include "commands/screen_mode_keys.h"
#include "commands/show_keys.h"
#include "commands/third_system_keys.h"
#include "commands/timing_keys.h"
#include "commands/wave_selection.h"
#include "display/events.h"
#include "state/program.h"

namespace lw {
namespace {

// Guard and handler are plain function pointers, so the lambdas in the table must stay without
// captures. A key that needs an argument, such as an axis or a direction, has it fixed inside its
// lambda.
struct Row {
    int code;
    bool (*guard)(const Program&);  // nullptr: always
    void (*handler)(Program&);
};

bool clocksLaid(const Program& p) { return p.clocks.clockCount != 0; }
bool thirdSystemIsOn(const Program& p) { return p.motion.thirdSystemOn; }
// Relies on the order of the Show enumerators: everything after kShowCentralLine counts as a plane
// show, so a show inserted there changes which keys respond.
bool planeShow(const Program& p) { return p.shows.showIndex > kShowCentralLine; }
bool planeWaveOn(const Program& p) { return p.shows.planeWave; }
// Stricter than the guard of J and j, which looks at the planeWave flag alone.
bool planeWaveInPlaneShow(const Program& p) { return planeShow(p) && planeWaveOn(p); }

using namespace gfx;

// The slot is a template argument because a handler receives nothing but the program. Keys 0 to 9
// give slots 0 to 9, and a and b give 10 and 11.
template <int k>
void waveSlotKey(Program& p) {
    waveKey(p, k);
}

// The command table in dispatch order. Every row is tested, whatever the rows
// before it did; the order lets a rewritten code reach its own row later.
// The comments hold the places of keys whose features are still to come.
constexpr Row kRows[] = {
    {',', planeWaveInPlaneShow, [](Program& p) { centralWaveKey(p, 0); }},
    {';', planeWaveInPlaneShow, [](Program& p) { centralWaveKey(p, 1); }},
    {':', planeWaveInPlaneShow, [](Program& p) { centralWaveKey(p, 2); }},
    {'W', nullptr, delayUp},
    {'w', nullptr, delayDown},
    {'D', nullptr, stepUp},
    {'d', nullptr, stepDown},
    {'c', nullptr, nextBackground},
    {'C', nullptr, toggleMovingColour},
    {'u', clocksLaid, toggleUnitLabels},
    {'z', nullptr, unitsOrigin},
    {'g', nullptr, observerFollows},
    {K_UP, nullptr, speedUp},
    {K_DOWN, nullptr, speedDown},
    {'V', thirdSystemIsOn, speedUpS2},
    {'v', thirdSystemIsOn, speedDownS2},
    {'o', nullptr, alignOrigins},
    {'p', nullptr, pauseOrStep},
    {'P', nullptr, resumeMotion},
    {'i', nullptr, resetSystems},  // rewrites i to T while S2 is on
    {'k', nullptr, clockAtRedPoint},
    {'K', nullptr, clockSet},
    {'h', clocksLaid, toggleTimeLabels},
    {K_RIGHT, nullptr, redPointRight},
    {K_LEFT, nullptr, redPointLeft},
    {'0', nullptr, waveSlotKey<0>},
    {'1', nullptr, waveSlotKey<1>},
    {'2', nullptr, waveSlotKey<2>},
    {'3', nullptr, waveSlotKey<3>},
    {'4', nullptr, waveSlotKey<4>},
    {'5', nullptr, waveSlotKey<5>},
    {'6', nullptr, waveSlotKey<6>},
    {'7', nullptr, waveSlotKey<7>},
    {'8', nullptr, waveSlotKey<8>},
    {'9', nullptr, waveSlotKey<9>},
    {'a', nullptr, waveSlotKey<10>},
    {'b', nullptr, waveSlotKey<11>},
    {'>', nullptr, [](Program& p) { componentKey(p, 0); }},
    {'<', nullptr, [](Program& p) { componentKey(p, 1); }},
    {'&', nullptr, [](Program& p) { componentKey(p, 2); }},
    {'+', nullptr, [](Program& p) { periodKey(p, +1); }},  // node circles in the central compression show
    {'-', nullptr, [](Program& p) { periodKey(p, -1); }},
    {'r', nullptr, [](Program& p) { originKey(p, -1); }},
    {'R', nullptr, [](Program& p) { originKey(p, +1); }},
    {'m', nullptr, [](Program& p) { linesKey(p, +1); }},
    {'M', nullptr, [](Program& p) { linesKey(p, -1); }},
    {'s', nullptr, toggleS0},
    {'S', nullptr, toggleS1},
    {'f', constructionAllowed, constructKey},
    {K_F1, nullptr, [](Program& p) { screenModeKey(p, 0); }},
    {K_F2, nullptr, [](Program& p) { screenModeKey(p, 1); }},
    {K_F3, nullptr, [](Program& p) { screenModeKey(p, 2); }},
    {K_F4, nullptr, [](Program& p) { screenModeKey(p, 3); }},  // F4, F5 may rewrite to T
    {K_F5, nullptr, [](Program& p) { screenModeKey(p, 4); }},
    {'L', nullptr, nextShow},
    {'N', secondGroupShown, firstGroupKey},  // hands its work on to F, the next row
    {'F', nullptr, switchGroupKey},
    {'B', thirdSystemIsOn, switchThirdSystemOff},  // hands its work on to T, later in the same pass
    {'T', nullptr, thirdSystem},
    {'=', thirdSystemIsOn, copyS1MotionToS2},
    {'H', thirdSystemIsOn, toggleS2},
    {'x', nullptr, [](Program& p) { amplitudeKey(p, 0, -1); }},
    {'X', nullptr, [](Program& p) { amplitudeKey(p, 0, +1); }},
    {'y', nullptr, [](Program& p) { amplitudeKey(p, 1, -1); }},
    {'Y', nullptr, [](Program& p) { amplitudeKey(p, 1, +1); }},
    {'n', planeShow, togglePlaneWave},
    {'J', planeWaveOn, [](Program& p) { turnPlaneWaveKey(p, +1); }},
    {'j', planeWaveOn, [](Program& p) { turnPlaneWaveKey(p, -1); }},
    {'A', nullptr, restartAutomaticShow},
    {'I', nullptr, firstShow},
    {K_PGDN, nullptr, helpDown},
    {K_PGUP, nullptr, helpUp},
    {K_ESC, nullptr, exitQuestion},
    {K_ESC, nullptr, leaveProgram},
};

}  // namespace

// A code without a row, or whose guard refuses, passes through with no effect.
void dispatch(Program& p) {
    for (const Row& r : kRows) {
        // The code is read afresh for each row, and the guard sees the state as earlier handlers
        // left it. With S2 on, i runs resetSystems, the code becomes T, the rows between fail to
        // match, and the T row then runs thirdSystem. Both K_ESC rows work the same way:
        // leaveProgram is called only if the code is still K_ESC once exitQuestion has returned.
        if (p.loop.keyCode == r.code && (r.guard == nullptr || r.guard(p))) r.handler(p);
    }
}

// Guards are not consulted, so true means that the key is known, not that it would act now: V has
// a row even while the third system is off.
bool hasRow(int code) {
    for (const Row& r : kRows)
        if (r.code == code) return true;
    return false;
}

}  // namespace lw

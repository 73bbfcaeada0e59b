/*
 * Turns colours, key codes, box numbers and code page 437 text into strings that a failure message
 * can show. Keys and boxes are first looked up in constant tables through one shared linear
 * search; a value without an entry falls through to a computed form, so each number gets some
 * text. The functions keep no state between calls.
 */
#include "support/names.h"

#include <array>
#include <cstdio>
#include <utility>

#include "display/events.h"
#include "screen/box_names.h"

namespace lwtest {
namespace {

struct Named {
    int value;
    const char* name;
};

// Space needs its entry here, because the quoted form in keyName starts above 0x20.
constexpr Named kKeys[] = {
    {gfx::K_F1, "F1"},       {gfx::K_F2, "F2"},       {gfx::K_F3, "F3"},        {gfx::K_F4, "F4"},
    {gfx::K_F5, "F5"},       {gfx::K_F11, "F11"},     {gfx::K_F12, "F12"},      {gfx::K_UP, "Up"},
    {gfx::K_DOWN, "Down"},   {gfx::K_LEFT, "Left"},   {gfx::K_RIGHT, "Right"},  {gfx::K_PGUP, "PgUp"},
    {gfx::K_PGDN, "PgDn"},   {gfx::K_ESC, "Esc"},     {gfx::K_ENTER, "Enter"},  {gfx::K_BACKSPACE, "Backspace"},
    {gfx::K_TAB, "Tab"},     {' ', "Space"},          {-1, "none"},
};

// One name for each number: the box's role where a first-of-range constant
// shares it (the first key box of the main grid is its Up box; the first key
// box of the dialog is its x box).
#define LW_BOX(name) {lw::name, #name}
constexpr Named kBoxes[] = {
    LW_BOX(kBoxWave0),       LW_BOX(kBoxWaveLast),     LW_BOX(kBoxSpeed),        LW_BOX(kBoxOrigin),
    LW_BOX(kBoxTimeStep),    LW_BOX(kBoxHalfPeriods),  LW_BOX(kBoxDelay),        LW_BOX(kBoxPauseMove),
    LW_BOX(kBoxResets),      LW_BOX(kBoxModes),        LW_BOX(kBoxComponents),   LW_BOX(kBoxSpeedUp),
    LW_BOX(kBoxMorePeriods), LW_BOX(kBoxDelayUp),      LW_BOX(kBoxPause),        LW_BOX(kBoxMove),
    LW_BOX(kBoxAlign),       LW_BOX(kBoxMode0),        LW_BOX(kBoxThird),        LW_BOX(kBoxComponent0),
    LW_BOX(kBoxFirstSmall),  LW_BOX(kBoxUnits),        LW_BOX(kBoxClocks),       LW_BOX(kBoxFollow),
    LW_BOX(kBoxS0),          LW_BOX(kBoxS1),           LW_BOX(kBoxPlaneWave),    LW_BOX(kBoxMainLast),
    LW_BOX(kBoxS2Panel),     LW_BOX(kBoxS2SpeedUp),    LW_BOX(kBoxTwins),        LW_BOX(kBoxS2),
    LW_BOX(kBoxDialog),      LW_BOX(kBoxDrawX),        LW_BOX(kBoxXEqualsY),     LW_BOX(kBoxDialogExit),
    LW_BOX(kBoxDrawY),       LW_BOX(kBoxPickUpY),      LW_BOX(kBoxPickUpXY),     LW_BOX(kBoxSmooth),
    LW_BOX(kBoxCancelSmooth), LW_BOX(kBoxRotateRight), LW_BOX(kBoxRotateLeft),   LW_BOX(kBoxWorkY),
    LW_BOX(kBoxWorkX),       LW_BOX(kBoxDialogOk),     LW_BOX(kBoxShowXY),
};
#undef LW_BOX

// The first match wins, so if two constants share a number, the earlier entry gives the name. The
// result is null when nothing matches, and callers then build their own text.
template <std::size_t N>
const char* find(const Named (&table)[N], int value) {
    for (const Named& n : table)
        if (n.value == value) return n.name;
    return nullptr;
}

}  // namespace

// The low 24 bits give the six digits, and a nonzero top byte is reported too, so two colours
// differing only there print differently: 0x013D3D3D gives "#3D3D3D (with 1 above)".
std::string colourName(gfx::Color c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c & 0xFFFFFFu));
    return c > 0xFFFFFFu ? text + std::string(" (with ") + std::to_string(c >> 24) + " above)" : text;
}

std::string keyName(int key) {
    if (const char* n = find(kKeys, key)) return n;
    if (key > 0x20 && key < 0x7F) return std::string("'") + static_cast<char>(key) + "'";
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(key));
    return text;
}

std::string boxName(int box) {
    const std::string number = " (" + std::to_string(box) + ")";
    if (const char* n = find(kBoxes, box)) return n + number;
    // Boxes of a run named by its first: the wave slots, modes and components.
    struct Run {
        int first, count;
        const char* name;
    };
    constexpr Run kRuns[] = {{lw::kBoxMode0, 5, "kBoxMode0"}, {lw::kBoxComponent0, 3, "kBoxComponent0"}};
    // The box number itself is printed as the offset, which holds only while kBoxWave0 is 0.
    if (box > lw::kBoxWave0 && box < lw::kBoxWaveLast) return "kBoxWave0 + " + std::to_string(box) + number;
    // The first box of a run was already found in the table, hence the strict comparison: a run of
    // 5 yields offsets 1 to 4 here.
    for (const Run& r : kRuns)
        if (box > r.first && box < r.first + r.count) return r.name + (" + " + std::to_string(box - r.first)) + number;
    return "box " + std::to_string(box);
}

std::string escaped(std::string_view cp437) {
    std::string s;
    for (const char ch : cp437) {
        // Where char is signed, a byte such as 0xE1 would be negative and print as FFFFFFE1
        // without this cast.
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            s += ch;
            continue;
        }
        char text[8];
        // The backslash is doubled so that a literal one can't be mistaken for the start of an
        // escape.
        std::snprintf(text, sizeof text, b == '\\' ? "\\\\" : "\\x%02X", b);
        s += text;
    }
    return s;
}

}  // namespace lwtest

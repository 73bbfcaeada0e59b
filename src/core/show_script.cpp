#include "core/show_script.h"

#include "display/events.h"

namespace lw {
namespace {

using gfx::K_F4;
using gfx::K_F5;
using gfx::K_RIGHT;
using gfx::K_UP;

struct Entry {
    int key;
    int repeats = 1;
    double pause = 0;  // seconds after the last repetition
};

constexpr Entry E(int key, int repeats = 1, double pause = 0) { return Entry{key, repeats, pause}; }
constexpr Entry W(int key, double pause) { return Entry{key, 1, pause}; }  // one key, then a pause

// The show, ten entries a line. Entries 0-146 play the demonstration in screen
// mode 3, entry 146 goes to mode 4, entries 147-293 play it again there (the
// first p comes after N, I, i), and entry 293 goes back to mode 3. Each half
// walks through the seven shows with L.
constexpr Entry kShow[kShowScriptLength] = {
    // 0-29: show 1/7 with the third system, v and S2's speed raised; L at 24 goes to show 2/7
    E('p'), E('N'), E('I'), E('i'), E('T'), E('m', 12), E('2'), E('K'), E('1'), E(K_RIGHT, 40),
    E('z'), E(K_UP, 51), E('o'), E('='), E('V', 200), W('P', 3), W('3', 1), W('2', 1), W('>', 1), W('<', 1),
    E('&'), W('b', 1), W('F', 1), E('N'), E('L'), E('i'), E('p'), E('T'), E('m', 12), E('2'),
    // 30-49: show 2/7
    E('K'), E('0'), E(K_RIGHT, 0), E('z'), E(K_UP, 51), E('o'), E('='), E('V', 200), W('P', 1), W('>', 1),
    W('<', 1), W('&', 3), W('3', 1), W('2', 1), W('b', 1), E('F'), W('4', 1), W('a', 1), W('9', 1), W('3', 1),
    // 50-69: L at 50, show 3/7 (the grid); L at 64, show 4/7 (the compression wave)
    E('L'), E('b'), E('N'), E('-'), E('K'), W('K', 5), W('g', 5), E('g'), W('n', 3), W('N', 3),
    W(';', 5), E('n'), W('K', 5), E('+'), E('L'), E('-'), E('x', 190), E('X', 5), E('K'), E('y', 281),
    // 70-89: L at 83, show 5/7 (the surface)
    E('Y', 60), E('K'), E('b'), W('N', 5), E('n'), E('N'), W('-', 5), W(';', 5), E('+'), E('n'),
    W('K', 5), E('+'), E('K'), E('L'), E('b'), E('-'), W('g', 5), W('n', 3), W('g', 3), W(';', 5),
    // 90-119: L at 94, show 6/7 (small screen)
    E('n'), W('K', 5), E('K'), E('+'), E('L'), E('3'), W('-', 5), E('+'), E('N'), E('n'),
    W('5', 3), E(';'), E('n'), W('s', 5), E('S'), E('n'), E('+', 0), W('4', 3), E('j', 62, 5), W('8', 5),
    E('J', 60, 5), W('s', 5), W('1', 5), E('n'), E('T'), E('S'), W('7', 5), W('>', 5), W('<', 5), W('&', 5),
    // 120-139: L at 120, show 7/7 (grey shades)
    E('L'), E('0'), W('T', 8), W('>', 5), W('&', 3), E('n'), W('5', 3), E(';'), E('n'), W('s', 5),
    E('S'), E('n'), E('+', 0), W('4', 3), E('j', 62, 5), W('7', 5), E('J', 60, 5), W('s', 5), W('1', 5), E('n'),
    // 140-159: F5 at 146 goes to screen mode 4, and the demonstration begins again
    E('T'), E('S'), W('7', 5), W('>', 5), W('<', 5), W('&', 5), E(K_F5), E('N'), E('I'), E('i'),
    E('p'), E('T'), E('m', 12), E('2'), E('K'), E('1'), E(K_RIGHT, 40), E('z'), E(K_UP, 51), E('o'),
    // 160-179: L at 171, show 2/7
    E('='), E('V', 200), W('P', 3), W('3', 1), W('2', 1), W('>', 1), W('<', 1), E('&'), W('b', 1), W('F', 1),
    E('N'), E('L'), E('i'), E('p'), E('T'), E('m', 12), E('2'), E('K'), E('0'), E(K_RIGHT, 0),
    // 180-199: L at 197, show 3/7
    E('z'), E(K_UP, 51), E('o'), E('='), E('V', 200), W('P', 1), W('>', 1), W('<', 1), W('&', 3), W('3', 1),
    W('2', 1), W('b', 1), E('F'), W('4', 1), W('a', 1), W('9', 1), W('3', 1), E('L'), E('b'), E('N'),
    // 200-219: L at 211, show 4/7
    E('-'), E('K'), W('K', 5), W('g', 5), E('g'), W('n', 3), W('N', 3), W(';', 5), E('n'), W('K', 5),
    E('+'), E('L'), E('-'), E('x', 190), E('X', 5), E('K'), E('y', 281), E('Y', 60), E('K'), E('b'),
    // 220-239: L at 230, show 5/7
    W('N', 5), E('n'), E('N'), W('-', 5), W(';', 5), E('+'), E('n'), W('K', 5), E('+'), E('K'),
    E('L'), E('b'), E('-'), W('g', 5), W('n', 3), W('g', 3), W(';', 5), E('n'), W('K', 5), E('K'),
    // 240-259: L at 241, show 6/7
    E('+'), E('L'), E('3'), W('-', 5), E('+'), E('N'), E('n'), W('5', 3), E(';'), E('n'),
    W('s', 5), E('S'), E('n'), E('+', 0), W('4', 3), E('j', 62, 5), W('8', 5), E('J', 60, 5), W('s', 5), W('1', 5),
    // 260-279: L at 267, show 7/7
    E('n'), E('T'), E('S'), W('7', 5), W('>', 5), W('<', 5), W('&', 5), E('L'), E('0'), W('T', 8),
    W('>', 5), W('&', 3), E('n'), W('5', 3), E(';'), E('n'), W('s', 5), E('S'), E('n'), E('+', 0),
    // 280-293: back to screen mode 3, and round again
    W('4', 3), E('j', 62, 5), W('7', 5), E('J', 60, 5), W('s', 5), W('1', 5), E('n'), E('T'), E('S'), W('7', 5),
    W('>', 5), W('<', 5), W('&', 5), E(K_F4),
};

// Pause, show 1/7, first group, both components, reset, third system, next
// show, the waves moved twelve steps, wave 2, the clock set, wave 1, v raised
// 51 steps, red origins aligned, S2 = S1, S2's speed raised 200 steps, resume.
constexpr Entry kLaunch[kLaunchScriptLength] = {
    E('p'), E('I'), E('N'), E('&'), E('i'), E('T'), E('L'), E('m', 12),
    E('2'), E('K'), E('1'), E(K_UP, 51), E('o'), E('='), E('V', 200), E('P'),
};

template <typename T, std::size_t n, typename Field>
constexpr std::array<T, n> column(const Entry (&table)[n], Field field) {
    std::array<T, n> out{};
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<T>(table[i].*field);
    return out;
}

constexpr int keyCodes(const Entry* table, int n) {
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += table[i].repeats;
    return sum;
}

constexpr bool everyKeyGiven(const Entry* table, int n) {
    for (int i = 0; i < n; ++i)
        if (table[i].key == 0) return false;
    return true;
}

// A table written shorter than its size would end in zero entries.
static_assert(everyKeyGiven(kShow, kShowScriptLength) && everyKeyGiven(kLaunch, kLaunchScriptLength), "every entry has its key");
static_assert(keyCodes(kShow, kShowScriptLength) == 2950, "the show gives 2950 key codes a round");
static_assert(keyCodes(kLaunch, kLaunchScriptLength) == 276, "the launch script gives 276 key codes");

}  // namespace

constexpr std::array<int, kShowScriptLength> showScriptKeys = column<int>(kShow, &Entry::key);
constexpr std::array<int, kShowScriptLength> showScriptRepeats = column<int>(kShow, &Entry::repeats);
constexpr std::array<double, kShowScriptLength> showScriptPauses = column<double>(kShow, &Entry::pause);
constexpr std::array<int, kLaunchScriptLength> launchScriptKeys = column<int>(kLaunch, &Entry::key);
constexpr std::array<int, kLaunchScriptLength> launchScriptRepeats = column<int>(kLaunch, &Entry::repeats);

}  // namespace lw

// The first and last differing pixels of two rows, against a plain scan, for
// every span of short rows and for differences at every place of a block.
#include "gfx/row_diff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

int plainFirst(const std::vector<std::uint32_t>& s, const std::vector<std::uint32_t>& d, int a, int b) {
    while (a <= b && s[a] == d[a]) ++a;
    return a;
}
int plainLast(const std::vector<std::uint32_t>& s, const std::vector<std::uint32_t>& d, int a, int b) {
    while (b >= a && s[b] == d[b]) --b;
    return b;
}

TEST(RowDifference, FindsWhatAPlainScanFinds) {
    // Rows of 70 pixels differing at no place, one place or two places; every
    // span [a, b] of them, so that the blocks and the short rests meet every
    // edge.
    constexpr int n = 70;
    const std::vector<std::vector<int>> differing{{}, {0}, {15}, {16}, {37}, {69}, {3, 60}, {17, 18}};
    int wrong = 0;
    std::string firstWrong;
    for (const auto& places : differing) {
        std::vector<std::uint32_t> s(n, 0x102030u), d(n, 0x102030u);
        for (int i : places) d[static_cast<std::size_t>(i)] ^= 0x10000u;  // one bit of one channel
        for (int a = 0; a < n; ++a)
            for (int b = a - 1; b < n; ++b) {
                const int f = gfx::firstDifference(s.data(), d.data(), a, b);
                const int l = gfx::lastDifference(s.data(), d.data(), a, b);
                if (f != plainFirst(s, d, a, b) || l != plainLast(s, d, a, b)) {
                    if (wrong++ == 0)
                        firstWrong = "span " + std::to_string(a) + ".." + std::to_string(b) + " with " +
                                     std::to_string(places.size()) + " differences: first " + std::to_string(f) +
                                     ", last " + std::to_string(l);
                }
            }
    }
    EXPECT_EQ(wrong, 0) << "first: " << firstWrong;
}

}  // namespace

// Where two rows of pixels differ: the first and the last differing pixel,
// found a block at a time, since most of a row that changed is unchanged.
#pragma once

#include <cstdint>
#include <cstring>

namespace gfx {

constexpr int kDiffBlock = 16;  // pixels compared at once

// The first i in [a, b] with s[i] != d[i]; b + 1 when there is none.
inline int firstDifference(const std::uint32_t* s, const std::uint32_t* d, int a, int b) {
    while (b - a + 1 >= kDiffBlock && std::memcmp(s + a, d + a, kDiffBlock * sizeof *s) == 0) a += kDiffBlock;
    while (a <= b && s[a] == d[a]) ++a;
    return a;
}

// The last i in [a, b] with s[i] != d[i]; a - 1 when there is none.
inline int lastDifference(const std::uint32_t* s, const std::uint32_t* d, int a, int b) {
    while (b - a + 1 >= kDiffBlock &&
           std::memcmp(s + b - kDiffBlock + 1, d + b - kDiffBlock + 1, kDiffBlock * sizeof *s) == 0)
        b -= kDiffBlock;
    while (b >= a && s[b] == d[b]) --b;
    return b;
}

}  // namespace gfx

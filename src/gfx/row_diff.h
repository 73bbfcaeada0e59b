// Where two rows of pixels differ: the first and the last differing pixel,
// found a block at a time, since most of a row that changed is unchanged.
#pragma once

#include <cstdint>
#include <cstring>

namespace gfx {

constexpr int kDiffBlock = 16;  // pixels compared at once

// Whether 16 pixels of s and d are the same, four at a time in vector
// registers (plain words where the target has none).
inline bool sameBlock(const std::uint32_t* s, const std::uint32_t* d) {
    using Four = std::uint32_t __attribute__((vector_size(16)));
    Four x{}, a, b;
    for (int i = 0; i < kDiffBlock; i += 4) {
        std::memcpy(&a, s + i, sizeof a);
        std::memcpy(&b, d + i, sizeof b);
        x |= a ^ b;
    }
    std::uint64_t lo, hi;
    std::memcpy(&lo, &x, sizeof lo);
    std::memcpy(&hi, reinterpret_cast<const char*>(&x) + sizeof lo, sizeof hi);
    return (lo | hi) == 0;
}

// The first i in [a, b] with s[i] != d[i]; b + 1 when there is none.
inline int firstDifference(const std::uint32_t* s, const std::uint32_t* d, int a, int b) {
    while (b - a + 1 >= kDiffBlock && sameBlock(s + a, d + a)) a += kDiffBlock;
    while (a <= b && s[a] == d[a]) ++a;
    return a;
}

// The last i in [a, b] with s[i] != d[i]; a - 1 when there is none.
inline int lastDifference(const std::uint32_t* s, const std::uint32_t* d, int a, int b) {
    while (b - a + 1 >= kDiffBlock && sameBlock(s + b - kDiffBlock + 1, d + b - kDiffBlock + 1)) b -= kDiffBlock;
    while (b >= a && s[b] == d[b]) --b;
    return b;
}

}  // namespace gfx

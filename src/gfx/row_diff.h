// Where two rows of pixels differ: the first and the last differing pixel,
// found a block at a time, since most of a row that changed is unchanged.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

constexpr int kDiffBlock = 16;  // pixels compared at once

// Bit i set where pixel i of the n (at most 32) from s and from d differ.
inline unsigned differingPixels(const std::uint32_t* s, const std::uint32_t* d, int n) {
    unsigned m = 0;
    for (int i = 0; i < n; ++i) m |= static_cast<unsigned>(s[i] != d[i]) << i;
    return m;
}

#if defined(__SSE2__)
// The same for 4 x `quads` pixels, four at a time.
template <int quads>
inline unsigned differingQuads(const std::uint32_t* s, const std::uint32_t* d) {
    unsigned same = 0;
    for (int i = 0; i < quads; ++i) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4 * i));
        same |= static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, b)))) << (4 * i);
    }
    return ~same & ((1u << (4 * quads)) - 1);
}
#else
template <int quads>
inline unsigned differingQuads(const std::uint32_t* s, const std::uint32_t* d) {
    return differingPixels(s, d, 4 * quads);
}
#endif

// For a block of kDiffBlock pixels, and for a tile of the damage's rows.
constexpr int kTilePixels = 16;
inline unsigned differingBlock(const std::uint32_t* s, const std::uint32_t* d) {
    return differingQuads<kDiffBlock / 4>(s, d);
}
inline unsigned differingTile(const std::uint32_t* s, const std::uint32_t* d) {
    return differingQuads<kTilePixels / 4>(s, d);
}

// The first i in [a, b] with s[i] != d[i]; b + 1 when there is none. s and d
// are whole rows: a short rest is read as the block ending at b.
inline int firstDifference(const std::uint32_t* s, const std::uint32_t* d, int a, int b) {
    for (; b - a + 1 >= kDiffBlock; a += kDiffBlock)
        if (const unsigned m = differingBlock(s + a, d + a)) return a + __builtin_ctz(m);
    if (a > b) return a;
    if (b + 1 >= kDiffBlock) {
        const int from = b + 1 - kDiffBlock;
        const unsigned m = differingBlock(s + from, d + from) >> (a - from);
        return m ? a + __builtin_ctz(m) : b + 1;
    }
    while (a <= b && s[a] == d[a]) ++a;
    return a;
}

// The last i in [a, b] with s[i] != d[i]; a - 1 when there is none.
inline int lastDifference(const std::uint32_t* s, const std::uint32_t* d, int a, int b) {
    for (; b - a + 1 >= kDiffBlock; b -= kDiffBlock) {
        const int from = b + 1 - kDiffBlock;
        if (const unsigned m = differingBlock(s + from, d + from)) return from + 31 - __builtin_clz(m);
    }
    if (a > b) return b;
    if (b + 1 >= kDiffBlock) {
        const int from = b + 1 - kDiffBlock;
        const unsigned m = differingBlock(s + from, d + from) >> (a - from) << (a - from);
        return m ? from + 31 - __builtin_clz(m) : a - 1;
    }
    while (b >= a && s[b] == d[b]) --b;
    return b;
}

}  // namespace gfx

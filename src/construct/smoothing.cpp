/*
 * Edits one period of samples in place. Smoothing and rotation leave a vector too short for n + 1
 * entries untouched, while restoring copies as many entries as both vectors hold.
 */
#include "construct/smoothing.h"

#include <algorithm>
#include <cstddef>

namespace lw {
namespace {

void smooth(std::vector<double>& s, std::vector<double>& scratch, int n) {
    if (n < 1 || s.size() < static_cast<std::size_t>(n) + 1) return;
    // Averages must read the old neighbours: 0, 9, 0, 0 becomes 0, 3, 3, 0, whereas without the
    // copy entry 2 would come out as 1.
    scratch.assign(s.begin(), s.begin() + n + 1);
    for (int i = 1; i <= n - 1; ++i) s[i] = (scratch[i - 1] + scratch[i] + scratch[i + 1]) / 3;
}

}  // namespace

void smoothTransverse(WaveState& w, int k, int n) { smooth(w.samples[k], w.workY, n); }
void smoothLongitudinal(WaveState& w, int k, int n) { smooth(w.samples[k], w.workX, n); }

void rotateTowardZero(std::vector<double>& s, int n) {
    if (n < 1 || s.size() < static_cast<std::size_t>(n) + 1) return;
    s[n] = s[0];
    for (int i = 0; i < n; ++i) s[i] = s[i + 1];
    // With n = 3, a b c a becomes b c a b.
    s[n] = s[0];
}

void rotateAwayFromZero(std::vector<double>& s, int n) {
    if (n < 1 || s.size() < static_cast<std::size_t>(n) + 1) return;
    for (int i = n; i >= 1; --i) s[i] = s[i - 1];
    s[0] = s[n];
}

void restoreSamples(std::vector<double>& s, const std::vector<double>& saved, int n) {
    const std::size_t m = std::min({s.size(), saved.size(), static_cast<std::size_t>(n) + 1});
    std::copy_n(saved.begin(), m, s.begin());
}

}  // namespace lw

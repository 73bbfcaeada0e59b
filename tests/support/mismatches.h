// Checks inside a loop over samples or pixels, reported as one failure: how
// many failed and the first few, instead of one line per sample.
//
//     lwtest::Mismatches m;
//     for (...) m.check(h.lit(x, y), [&] { return "dot " + std::to_string(x); });
//     EXPECT_TRUE(m.none());
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lwtest {

class Mismatches {
public:
    explicit Mismatches(int shown = 3) : shown_(shown) {}

    // Counts one check; when it failed, the first few descriptions are kept.
    template <class Describe>
    bool check(bool ok, Describe&& describe) {
        ++checks_;
        if (ok) return true;
        if (static_cast<int>(first_.size()) < shown_) first_.push_back(describe());
        ++failed_;
        return false;
    }
    int failed() const { return failed_; }

    ::testing::AssertionResult none() const {
        if (failed_ == 0) return ::testing::AssertionSuccess() << checks_ << " checks";
        ::testing::AssertionResult r = ::testing::AssertionFailure();
        r << failed_ << " of " << checks_ << " checks failed; the first:";
        for (const std::string& f : first_) r << "\n  " << f;
        return r;
    }

private:
    int shown_;
    int checks_ = 0, failed_ = 0;
    std::vector<std::string> first_;
};

}  // namespace lwtest

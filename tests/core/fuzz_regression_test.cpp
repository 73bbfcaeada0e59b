// The fuzzer's streams in the ordinary suite: its seeds, and each stream that
// once broke the program, replayed on a fresh program with the invariants of
// the event storm checked after them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stdlib.h>

#include "support/event_stream.h"
#include "display/headless_display.h"
#include "screen/box_names.h"
#include "state/program.h"
#include "support/invariants.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// F12 in a stream saves a screenshot: into a folder of the test's own.
class PicturesInTempDir {
public:
    PicturesInTempDir() {
        if (const char* old = std::getenv("XDG_PICTURES_DIR")) saved_ = old;
        ::setenv("XDG_PICTURES_DIR", dir_.str().c_str(), 1);
    }
    ~PicturesInTempDir() {
        if (saved_.empty())
            ::unsetenv("XDG_PICTURES_DIR");
        else
            ::setenv("XDG_PICTURES_DIR", saved_.c_str(), 1);
    }
    PicturesInTempDir(const PicturesInTempDir&) = delete;
    PicturesInTempDir& operator=(const PicturesInTempDir&) = delete;

private:
    lwtest::TempDir dir_;
    std::string saved_;
};

TEST(FuzzStreams, EverySeedPlaysWithoutAFault) {
    const PicturesInTempDir pictures;
    std::vector<std::filesystem::path> seeds;
    for (const auto& e : std::filesystem::directory_iterator(LW_FUZZ_CORPUS_DIR)) seeds.push_back(e.path());
    std::sort(seeds.begin(), seeds.end());
    ASSERT_GE(seeds.size(), 10u) << "the seeds in " << LW_FUZZ_CORPUS_DIR;
    for (const auto& s : seeds) {
        const std::vector<std::uint8_t> bytes = readBytes(s);
        ASSERT_FALSE(bytes.empty()) << s.filename();
        const lwtest::StreamOutcome out = lwtest::playEventStream(bytes);
        EXPECT_TRUE(out.faults.empty()) << s.filename() << ":\n" << lwtest::joinLines(out.faults);
        // The exit question answered y ends the program, answered otherwise not.
        if (s.filename() == "exit-leave" || s.filename() == "exit-stay") {
            EXPECT_EQ(out.exited, s.filename() == "exit-leave") << s.filename();
        }
    }
}

// A stream that breaks an invariant is reported, not passed: the player
// checks what it says it checks.
TEST(FuzzStreams, ABrokenInvariantIsReported) {
    gfx::HeadlessDisplay gx;
    lw::Program p(gx);
    const std::vector<std::uint8_t> twoModeKeys{3, 1, 3, 4};
    ASSERT_TRUE(lwtest::playEventStream(gx, p, twoModeKeys.data(), twoModeKeys.size()).faults.empty());
    p.shows.compressionNodes = 100;
    p.panel.boxLit[lw::kBoxPause] = !p.panel.boxLit[lw::kBoxPause];
    const std::vector<std::string> broken = lwtest::brokenInvariants(p);
    ASSERT_EQ(broken.size(), 2u) << lwtest::joinLines(broken);
    EXPECT_EQ(broken[0], "compressionNodes <= 99 (is 100)");
    EXPECT_NE(broken[1].find("kBoxPause (31)"), std::string::npos) << broken[1];
}

}  // namespace

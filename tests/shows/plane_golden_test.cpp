// Exact pictures of the plane shows: each frame's wave area hashed and
// compared with the hash it had when these frames were first drawn, so that
// a faster drawing of the shows cannot move a single pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/third_system_keys.h"
#include "screen/screen_modes.h"
#include "shows/plane_fixture.h"
#include "support/mismatches.h"
#include "support/picture.h"
#include "wave/motion.h"

namespace {

// FNV-1a over every pixel of the context, row by row.
std::uint64_t hashPixels(const gfx::Context& g) {
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < g.height(); ++y) {
        const std::uint32_t* r = g.row(y);
        for (int x = 0; x < g.width(); ++x)
            for (int b = 0; b < 4; ++b) {
                h ^= (r[x] >> (8 * b)) & 0xffu;
                h *= 1099511628211ull;
            }
    }
    h ^= static_cast<std::uint64_t>(g.width()) << 32 | static_cast<std::uint32_t>(g.height());
    return h;
}

struct Frames {
    int show;        // showIndex, 2..6
    int plane;       // the plane wave instead of the central ones
    int systems;     // 2: S0 and S1; 3: S2 as well
    int mode;        // screen mode
    int slot;        // wave slot, -1 for the one the program starts with
    int componentMode;       // the compression wave's components (2 as the program starts)
    bool oneComponent;  // the up-down component alone (incomingY the zero profile)
};

std::string nameOf(const Frames& f) {
    return "show " + std::to_string(f.show + 1) + (f.plane ? " plane" : " central") + ", " +
           std::to_string(f.systems) + " systems, mode " + std::to_string(f.mode) + ", slot " +
           std::to_string(f.slot) + ", componentMode " + std::to_string(f.componentMode) + (f.oneComponent ? ", one component" : "");
}

// Two frames of one setting, S1 (and S2) under way, at two times other than
// 0; the hash of both wave areas.
std::uint64_t drawFrames(const Frames& f) {
    lwtest::PlaneShow h(f.show);
    lw::Program& p = h.p;
    if (f.mode != p.screen.screenMode) {
        p.screen.screenMode = static_cast<lw::ScreenMode>(f.mode);
        lw::enterScreenMode(p, f.mode);
    }
    if (f.systems == 3) lw::thirdSystem(p);
    p.motion.dt = 0;
    p.motion.redPoint = 2;
    p.clocks.clockCount = 1;  // a clock at 0 on each system, and the red marks
    p.shows.planeWave = f.plane;
    p.shows.componentMode = f.componentMode;
    if (f.slot >= 0)
        h.slot(f.slot);
    else
        h.enter(f.show);
    if (f.oneComponent) p.shows.incomingY = lwtest::kZero;
    for (int i = 0; i < 25; ++i) lw::stepSpeed(p.motion, p.motion.s1, 1);
    if (f.systems == 3)
        for (int i = 0; i < 12; ++i) lw::stepSpeed(p.motion, p.motion.s2, -1);
    std::uint64_t hash = 0;
    for (double t : {1.3, 4.05}) {
        h.at(t);
        h.frame();
        hash = hash * 31 + hashPixels(p.screen.waveArea);
    }
    return hash;
}

std::vector<Frames> settings() {
    std::vector<Frames> v;
    for (int show = 2; show <= 6; ++show)
        for (int plane = 0; plane <= 1; ++plane)
            for (int systems : {2, 3})
                for (int mode : {3, 4, 0})
                    for (int slot : {-1, 10})
                        // A third system takes the program out of modes 0 to 2.
                        if (systems == 2 || mode >= 3) v.push_back({show, plane, systems, mode, slot, 2, false});
    // The central compression wave's single components (it has no profile
    // of its own slot).
    for (int componentMode : {0, 1})
        for (int systems : {2, 3})
            for (int mode : {3, 4}) v.push_back({3, 0, systems, mode, -1, componentMode, false});
    // The transverse shows with one component, central and plane.
    for (int show : {2, 4, 5})
        for (int plane = 0; plane <= 1; ++plane) v.push_back({show, plane, 3, 4, 10, 2, true});
    return v;
}

// These hashes pin the exact pixels of the frames above, as the shows drew
// them before their drawing was made faster, with each system's clock at 0
// drawn under them; in order of settings().
const std::uint64_t kHashes[] = {
    0x83dbf0fd5c805518ull,
    0x3ff8313d3cf97270ull,
    0x069154c64e44fed8ull,
    0x394eb0c6323bc228ull,
    0x9a8e22ba57d328bbull,
    0xbfc618863ecf30ebull,
    0x5fe819f46a2577d4ull,
    0xad0950b17783bfc4ull,
    0x65bc264de4d9b79cull,
    0x7d06cf14e42e67a4ull,
    0x6889cec7f9a3f04dull,
    0x2f59d970e76ae603ull,
    0xaff772558ccc4064ull,
    0xf6abd81ebec19344ull,
    0xb38b5ede31113113ull,
    0xc61ad5f083b7dd00ull,
    0x53c6b3b2a9874774ull,
    0x3c5bdd9f4978bd7cull,
    0x2918525809611724ull,
    0x20a5fc5214aae9a4ull,
    0x03f3adc1bd3a9e54ull,
    0x03f3adc1bd3a9e54ull,
    0xb8c4ae711198f05cull,
    0xb8c4ae711198f05cull,
    0xa5a4b634926aae24ull,
    0xa5a4b634926aae24ull,
    0x5597b49f6f5fb134ull,
    0x5597b49f6f5fb134ull,
    0x950c5d7f31b1924cull,
    0x950c5d7f31b1924cull,
    0x5696dd22684e8f55ull,
    0x19c0fee8d9b18db7ull,
    0x035ff36ae52ca210ull,
    0xafeaaae1866ee734ull,
    0x6e7f4d3b672cb05dull,
    0xdd66af6b48347e7cull,
    0xac2a4343bfa2d197ull,
    0x1c98fb02e2da2f4full,
    0x37518219da75b3e5ull,
    0x6cbbaca1d21538c8ull,
    0x832411fe7b518ca9ull,
    0xc81789ef544f7649ull,
    0x36061b262bd88491ull,
    0x8247f9f559d7f481ull,
    0xdc9ee7b3d2bab573ull,
    0x1d2fbc71461e978full,
    0xeca05a010104965cull,
    0x10c85c04169bfa20ull,
    0x93ce660a0ef99b14ull,
    0x96f2a2c1db76be98ull,
    0x4ad7a5b165cb2925ull,
    0x855ec9a5478dab50ull,
    0x3101125b644d5021ull,
    0x1df6be0976575994ull,
    0x74b42b96ab9fee8cull,
    0xf48bec74f3ef5c38ull,
    0xba17705f4fbc0c30ull,
    0xa0c1046a18bc0851ull,
    0x65cb214a024430dcull,
    0x11d41fc4b15bd9e1ull,
    0x606398b3b2368ac0ull,
    0x24adf008b52eed1cull,
    0x3d4f4f745579dd20ull,
    0x7435fb082911ca44ull,
    0x9b1e4c76c7f9ef55ull,
    0x1ede64745cd1a98cull,
    0xba761e5789a54977ull,
    0x8de7da47d6c5de58ull,
    0xe04a21c82e8e39dfull,
    0xf457a723b8777fc0ull,
    0x5d90236c4d572f23ull,
    0x04616a65116a8847ull,
    0x5650aad4b9b8cacfull,
    0x16a945abba15e227ull,
    0x7cd0a349d7b265efull,
    0xc4b8ebc9c4c81148ull,
    0x147c7b3d63390b09ull,
    0x55fa2aa9e8476a93ull,
    0x9ca866d14aa27e39ull,
    0xa95889d4fff936e0ull,
    0x1972ddeddbb5245aull,
    0x728e94326c3af576ull,
    0x46b4807882b228daull,
    0x23d1ae0912d019d6ull,
    0xad141452fca5cd30ull,
    0x93451a8c814a26edull,
    0xac36b713567b6e9bull,
    0xf4a01b6725e3c373ull,
    0x2412f09d5ae54ccbull,
    0x92bb3460add9efe3ull,
    0xa2cf63de267c6efcull,
    0xacdac9202b53623bull,
    0xed16cfe10c77bdf8ull,
    0xe06828f95aa66eacull,
    0x435320c13543b318ull,
    0x2e99ce6fbc4d82c0ull,
    0x3b4b54bc9394334full,
    0xd7ac2a725b22dbb7ull,
    0x41eb297d1605a809ull,
    0xcebfa6a34e2d2608ull,
    0x899f71a024ac6de5ull,
    0x3d0cff45b428763cull,
    0xd8a952a77a53ed0cull,
    0xef2d6d90a1c1e2e8ull,
    0x8356e5d87d529865ull,
    0xe7d608d1dddec79bull,
    0x441438057079f3c9ull,
    0x5e3f4376886744f3ull,
    0xc5512dc0a3419ccdull,
    0xb06bef6730a17dc4ull,
    0x6f54e16c3c90ee15ull,
    0xe7d69d2bed5d7e70ull,
    0xc6a313428eabfcd9ull,
    0xc33cf0c821eed250ull,
};

TEST(PlaneShowPixels, EveryFrameIsTheSameToThePixel) {
    const std::vector<Frames> all = settings();
    std::vector<std::uint64_t> got;
    std::string table;
    for (const Frames& f : all) {
        got.push_back(drawFrames(f));
        char line[64];
        std::snprintf(line, sizeof line, "    0x%016llxull,\n", static_cast<unsigned long long>(got.back()));
        table += line;
    }
    const std::size_t known = sizeof kHashes / sizeof kHashes[0];
    EXPECT_EQ(known, all.size()) << "a hash for each setting";
    lwtest::Mismatches m;
    for (std::size_t i = 0; i < all.size() && i < known; ++i)
        m.check(got[i] == kHashes[i], [&] { return nameOf(all[i]); });
    EXPECT_TRUE(m.none()) << "settings whose frames changed";
    if (testing::Test::HasFailure()) {
        // The table for kHashes, should the change be meant, in a file rather
        // than a hundred lines of the test's output.
        const std::string path = lwtest::pictureDir() + "/plane_hashes.txt";
        if (std::FILE* out = std::fopen(path.c_str(), "w")) {
            std::fputs(table.c_str(), out);
            std::fclose(out);
            std::printf("The hashes drawn now are in %s\n", path.c_str());
        }
    }
}

}  // namespace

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
    int show;        // whatisshow, 2..6
    int plane;       // the plane wave instead of the central ones
    int systems;     // 2: S0 and S1; 3: S2 as well
    int mode;        // screen mode
    int slot;        // wave slot, -1 for the one the program starts with
    int ncomp;       // the compression wave's components (2 as the program starts)
    bool oneComponent;  // the up-down component alone (igy the zero profile)
};

std::string nameOf(const Frames& f) {
    return "show " + std::to_string(f.show + 1) + (f.plane ? " plane" : " central") + ", " +
           std::to_string(f.systems) + " systems, mode " + std::to_string(f.mode) + ", slot " +
           std::to_string(f.slot) + ", ncomp " + std::to_string(f.ncomp) + (f.oneComponent ? ", one component" : "");
}

// Two frames of one setting, S1 (and S2) under way, at two times other than
// 0; the hash of both wave areas.
std::uint64_t drawFrames(const Frames& f) {
    lwtest::PlaneShow h(f.show);
    lw::Program& p = h.p;
    if (f.mode != p.screen.md) {
        p.screen.md = f.mode;
        lw::ecran(p, f.mode);
    }
    if (f.systems == 3) lw::thirdSystem(p);
    p.motion.dt = 0;
    p.motion.orr = 2;
    p.clocks.nclk = 1;  // the red marks as well
    p.shows.planewave = f.plane;
    p.shows.ncomp = f.ncomp;
    if (f.slot >= 0)
        h.slot(f.slot);
    else
        h.enter(f.show);
    if (f.oneComponent) p.shows.igy = lwtest::kZero;
    for (int i = 0; i < 25; ++i) lw::stepSpeed(p.motion, p.motion.s1, 1);
    if (f.systems == 3)
        for (int i = 0; i < 12; ++i) lw::stepSpeed(p.motion, p.motion.s2, -1);
    std::uint64_t hash = 0;
    for (double t : {1.3, 4.05}) {
        h.at(t);
        h.frame();
        hash = hash * 31 + hashPixels(p.screen.sg);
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
    for (int ncomp : {0, 1})
        for (int systems : {2, 3})
            for (int mode : {3, 4}) v.push_back({3, 0, systems, mode, -1, ncomp, false});
    // The transverse shows with one component, central and plane.
    for (int show : {2, 4, 5})
        for (int plane = 0; plane <= 1; ++plane) v.push_back({show, plane, 3, 4, 10, 2, true});
    return v;
}

// These hashes pin the exact pixels of the frames above, as the shows drew
// them before their drawing was made faster; in order of settings().
const std::uint64_t kHashes[] = {
    0xa95380bcab94b540ull,
    0xdc89069aab006eacull,
    0xa9533004938df5d0ull,
    0x6cec3b00e319a89cull,
    0x32afeb4787185293ull,
    0x85c0d32ce9c2d43full,
    0x1dae9a604ecb4cc4ull,
    0x41b7a8be51fab0e8ull,
    0xebe151850f6e632cull,
    0x7f4b904358a97e78ull,
    0x29a58ac1b7a93d29ull,
    0x23ed7747010fda07ull,
    0xa85897ca240f75d8ull,
    0xfd97350538e08d48ull,
    0xa27b48da610fa917ull,
    0x9b48b11f2a787910ull,
    0xb9ad7832dfab28e8ull,
    0x76c814db4c4c802cull,
    0x5bd8227cc06c9b38ull,
    0xf6a37f7bd5356b84ull,
    0x920443d9eadf9c5cull,
    0x920443d9eadf9c5cull,
    0x8cf73fe21bf36b04ull,
    0x8cf73fe21bf36b04ull,
    0x0eb7ecd62cb7f004ull,
    0x0eb7ecd62cb7f004ull,
    0x16ce8205f5981cf4ull,
    0x16ce8205f5981cf4ull,
    0xa4f43ce281dc334cull,
    0xa4f43ce281dc334cull,
    0x1170fb2fa161aef5ull,
    0x08f3c75837fd895bull,
    0xcab88129ef4983f8ull,
    0x53c2e6345c76d0f0ull,
    0x53f972bc596e99a5ull,
    0x7890d1f39ea14458ull,
    0x4930ba1c686ef8abull,
    0xe0dea3db701a3293ull,
    0xb750401fe8f24849ull,
    0x420b0c584fa7e9e4ull,
    0xacdc2bda96ab9e6dull,
    0x11bde2b3eb213825ull,
    0xf28db7feb0b4997dull,
    0x7a00b72b95dde015ull,
    0xc1bb63679861eaffull,
    0x2dfc8847b48962ffull,
    0xf10845de0771f300ull,
    0x264be3aaf0d16c0cull,
    0x5af41b02daee5d20ull,
    0x0abcd81bfe6b3534ull,
    0x008cbdae625d3171ull,
    0xec4427f59846ee50ull,
    0xfc984f6b85ad7165ull,
    0xd7b72ed650078a64ull,
    0x8e4c88392b662798ull,
    0x499a931f48fcf428ull,
    0x0ed7a562e1c88654ull,
    0xbcb68d722c96583dull,
    0x8f434c20d1627420ull,
    0x238952acd471beb5ull,
    0x1faf7a8fabc34d9cull,
    0xb57eb103b969e43cull,
    0x9a88f5e0c3d84d24ull,
    0xcce52363d86e3c24ull,
    0x7f497154bc8f4645ull,
    0xf376911ab16a27dcull,
    0xb9413c81e2ab36cfull,
    0xcb70ab9ea130a1f4ull,
    0xb9e961ada427fa07ull,
    0x832f8a93dc6dda7cull,
    0xeef74bda7bc5366full,
    0x3f192a7ca4d3a0b7ull,
    0xf25bb1ca58ca0f33ull,
    0xf5f5a0c5634d3dc7ull,
    0x01641e9e21ac7927ull,
    0xa38afa2317ae04acull,
    0x5081c7c12dfa016dull,
    0x8dfb58691362d153ull,
    0xd1bb390c28a179c5ull,
    0xf71ede5c2ced1458ull,
    0xb7dc3a45ee8f865aull,
    0x3bfe7d3500c41a46ull,
    0x8fa63f8d7a0eed9aull,
    0x073ac26d94014ca6ull,
    0x6ae29eaf067b6f04ull,
    0x5df000f7fa0f78c1ull,
    0x4f385baa168657cbull,
    0x6de73387b6bdf8c3ull,
    0x4399c2806590a83bull,
    0xbc83da375b1aba33ull,
    0x16ad37ee758fb714ull,
    0xc338f29c5683618bull,
    0x1a10902ac2b3f7f0ull,
    0xba815298c938b2b4ull,
    0x47f126618ce06b6cull,
    0xda96e6c6a3d4938cull,
    0x73c1a0600835d65full,
    0x97a4b86c8639b117ull,
    0x59ba2ef73c0cb1e1ull,
    0x83edb7448f587948ull,
    0xc4a8f19686db2c61ull,
    0x1f228fdaf1f53870ull,
    0xa8c878f8f1a436f8ull,
    0x8f058c7d5dfea8fcull,
    0x922223598901211dull,
    0xe4efd37f32f76f9bull,
    0xe46a9d0e3b192395ull,
    0x1b05dc968ce6a59full,
    0xa9a46ceb21de3b51ull,
    0x5d166c325f0672a0ull,
    0xccc113a4a6f14bf5ull,
    0xdc7523a40a2b0ee0ull,
    0xc8768aa4dfb7eb51ull,
    0xe3b070a36b94abccull,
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
    for (std::size_t i = 0; i < all.size() && i < known; ++i) EXPECT_EQ(got[i], kHashes[i]) << nameOf(all[i]);
    if (testing::Test::HasFailure()) std::printf("The hashes drawn now:\n%s", table.c_str());
}

}  // namespace

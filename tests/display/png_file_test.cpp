// PNG files through libpng: what is written reads back pixel for pixel, the
// file is 8-bit RGB, an existing file is never touched, failures come back
// as a reason rather than a crash or a file left behind, and the part files
// of saves ended outright are cleared away.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "display/events.h"
#include "display/png_file.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using gfx::Context;
using gfx::PngCreate;

std::vector<unsigned char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A PNG file written by libpng itself, in a format of its simplified API.
bool writeWithLibpng(const std::string& path, png_uint_32 format, int w, int h, const png_byte* bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = format;
    return png_image_write_to_file(&image, path.c_str(), 0, bytes, 0, nullptr) != 0;
}

// The first pixel that differs, or an empty string when the two are equal.
std::string firstDifference(const Context& a, const Context& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return "size " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " against " +
               std::to_string(b.width()) + "x" + std::to_string(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.pixel(x, y)) +
                       " against " + std::to_string(b.pixel(x, y));
    return {};
}

// A screen of the program with waves, the panel and text on it.
const Context& programScreen(lwtest::Harness& h) {
    for (int key : {int{'T'}, int{'L'}, gfx::K_UP, gfx::K_UP, gfx::K_UP, int{'k'}, int{'c'}}) h.press(key);
    h.runTurn(30);
    return h.gx.screen();
}

TEST(PngFile, AProgramScreenReadsBackPixelForPixelFromAnRgbFile) {
    lwtest::Harness h;
    const Context& screen = programScreen(h);
    std::set<gfx::Color> colours;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) colours.insert(screen.pixel(x, y));
    ASSERT_GE(colours.size(), 8u) << "the screen should not be nearly blank";

    lwtest::TempDir dir;
    const std::string path = dir / "screen.png";
    std::string error;
    ASSERT_TRUE(gfx::writePng(screen, path, &error)) << error;

    // The header: 8 bits a sample, colour type 2 (RGB without alpha).
    const std::vector<unsigned char> bytes = fileBytes(path);
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(0, std::memcmp(bytes.data() + 12, "IHDR", 4));
    EXPECT_EQ(8, bytes[24]);
    EXPECT_EQ(2, bytes[25]);

    Context back;
    ASSERT_TRUE(gfx::readPng(path, &back, &error)) << error;
    EXPECT_EQ("", firstDifference(screen, back));
}

TEST(PngFile, AnRgbaFileReadsWithItsColoursAndWithoutAlpha) {
    lwtest::TempDir dir;
    const std::string path = dir / "rgba.png";
    // Three pixels, each colour with a different alpha, written by libpng itself.
    const std::vector<png_byte> rgba = {255, 0, 0, 255, 0, 128, 0, 0, 1, 2, 3, 77};
    ASSERT_TRUE(writeWithLibpng(path, PNG_FORMAT_RGBA, 3, 1, rgba.data()));

    Context back;
    std::string error;
    ASSERT_TRUE(gfx::readPng(path, &back, &error)) << error;
    ASSERT_EQ(3, back.width());
    ASSERT_EQ(1, back.height());
    EXPECT_EQ(0xFF0000u, back.pixel(0, 0));
    EXPECT_EQ(0x008000u, back.pixel(1, 0));
    EXPECT_EQ(0x010203u, back.pixel(2, 0));
}

TEST(PngFile, AnExistingFileOrLinkIsNeverOverwritten) {
    lwtest::TempDir dir;
    Context c(4, 3);
    c.clear(gfx::allocColor(10, 20, 30));

    const std::string existing = dir / "existing.png";
    writeFile(existing, {'k', 'e', 'e', 'p'});
    std::string error;
    EXPECT_EQ(PngCreate::Exists, gfx::createPng(c, existing, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(gfx::writePng(c, existing, &error));
    EXPECT_EQ((std::vector<unsigned char>{'k', 'e', 'e', 'p'}), fileBytes(existing));

    // A link to a file that does not exist yet: nothing is made at its target.
    const std::string target = dir / "target.png", link = dir / "link.png";
    fs::create_symlink(target, link);
    EXPECT_EQ(PngCreate::Exists, gfx::createPng(c, link, &error));
    EXPECT_FALSE(fs::exists(target));
}

TEST(PngFile, AFailedWriteGivesAReasonAndLeavesNoFile) {
    lwtest::TempDir dir;
    writeFile(dir / "plain-file", {'x'});
    Context screen(8, 8), empty;
    struct Case {
        const char* what;
        const Context* picture;
        std::string path;
    };
    const Case cases[] = {
        {"a missing folder", &screen, dir / "missing/shot.png"},
        {"a file in place of the folder", &screen, dir / "plain-file/shot.png"},
        {"an empty picture", &empty, dir / "empty.png"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string error;
        EXPECT_EQ(PngCreate::Failed, gfx::createPng(*k.picture, k.path, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(std::string::npos, error.find('\n')) << error;
    }
    EXPECT_FALSE(fs::exists(dir / "empty.png"));
}

// The process in a folder for the length of a test, back where it was after.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() {
        std::error_code ec;
        fs::current_path(before_, ec);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path before_;
};

// Started in a folder removed since (from a shell whose folder was deleted),
// the screenshot's last resort, the current folder, takes nothing: the reason
// says so, not the system's "Operation not permitted".
TEST(PngFile, ACurrentFolderRemovedIsSaidToBeGone) {
    lwtest::TempDir dir;
    fs::create_directory(dir / "gone");
    const InFolder inside(dir / "gone");
    fs::remove(dir / "gone");
    const Context screen(8, 8);
    std::string error;
    EXPECT_EQ(PngCreate::Failed, gfx::createPng(screen, "shot.png", &error));
    EXPECT_EQ(error, "the current folder no longer exists");
    EXPECT_EQ(PngCreate::Failed, gfx::createPng(screen, "./shot.png", &error));
    EXPECT_EQ(error, "the current folder no longer exists");
}

// Sets the times of a file, or of a link itself, `seconds` back.
void setBack(const std::string& path, int seconds) {
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW)) << path;
}

// What a save killed outright leaves goes once it is over a minute old; a
// younger one may be another copy's, still being written. Nothing that is
// not exactly such a file, in exactly that folder, is touched.
TEST(PngFile, OnlyThePartFilesOfSavesEndedOverAMinuteAgoAreRemoved) {
    lwtest::TempDir dir;
    fs::create_directory(dir / "other");
    const std::string elsewhere = dir / "other/.lorentzwaves-m3N4o5.part";
    writeFile(elsewhere, {'o', 'l', 'd'});
    setBack(elsewhere, 600);

    enum class Kind { File, Folder, Link };
    struct Case {
        const char* what;
        const char* name;
        Kind kind;
        int age;
        bool removed;
    };
    const Case cases[] = {
        {"an old part file", ".lorentzwaves-a1B2c3.part", Kind::File, 600, true},
        {"one just over a minute old", ".lorentzwaves-Zz9Yy8.part", Kind::File, 62, true},
        {"a young one, perhaps another copy's", ".lorentzwaves-d4E5f6.part", Kind::File, 30, false},
        {"five random letters", ".lorentzwaves-a1B2c.part", Kind::File, 600, false},
        {"seven random letters", ".lorentzwaves-a1B2c3d.part", Kind::File, 600, false},
        {"a dash among them", ".lorentzwaves-a1-2c3.part", Kind::File, 600, false},
        {"not hidden", "lorentzwaves-a1B2c3.part", Kind::File, 600, false},
        {"another ending", ".lorentzwaves-a1B2c3.part.png", Kind::File, 600, false},
        {"a user's picture", "lorentzwaves-19700101-000000.png", Kind::File, 600, false},
        {"a folder of that name", ".lorentzwaves-g7H8i9.part", Kind::Folder, 600, false},
        {"a link to an old part file elsewhere", ".lorentzwaves-j0K1l2.part", Kind::Link, 600, false},
    };
    for (const Case& k : cases) {
        const std::string path = dir / k.name;
        if (k.kind == Kind::File) writeFile(path, {'p', 'a', 'r', 't'});
        if (k.kind == Kind::Folder) fs::create_directory(path);
        if (k.kind == Kind::Link) fs::create_symlink(elsewhere, path);
        setBack(path, k.age);
    }

    EXPECT_EQ(2, gfx::removeStalePartFiles(dir.str(), std::time(nullptr)));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(!k.removed, fs::exists(fs::symlink_status(dir / k.name)));
    }
    EXPECT_TRUE(fs::exists(elsewhere)) << "the link is not followed, the folder below not searched";
    EXPECT_EQ((std::vector<unsigned char>{'o', 'l', 'd'}), fileBytes(elsewhere));

    // A save into the folder clears them away itself.
    const std::string another = dir / ".lorentzwaves-p6Q7r8.part";
    writeFile(another, {'p'});
    setBack(another, 600);
    std::string error;
    ASSERT_TRUE(gfx::writePng(Context(2, 2), dir / "shot.png", &error)) << error;
    EXPECT_FALSE(fs::exists(another));
    EXPECT_TRUE(fs::exists(dir / ".lorentzwaves-d4E5f6.part"));
}

TEST(PngFile, ReadingWhatIsNoPictureGivesAReason) {
    lwtest::TempDir dir;
    Context good(16, 16);
    good.clear(gfx::allocColor(200, 100, 50));
    std::string error;
    ASSERT_TRUE(gfx::writePng(good, dir / "good.png", &error)) << error;
    std::vector<unsigned char> half = fileBytes(dir / "good.png");
    half.resize(half.size() / 2);
    writeFile(dir / "half.png", half);
    writeFile(dir / "text.png", {'h', 'e', 'l', 'l', 'o', '\n'});

    // A grey picture is a PNG, but not an RGB one.
    const png_byte greyBytes[] = {0, 255};
    ASSERT_TRUE(writeWithLibpng(dir / "grey.png", PNG_FORMAT_GRAY, 2, 1, greyBytes));

    for (const char* name : {"missing.png", "text.png", "half.png", "grey.png"}) {
        SCOPED_TRACE(name);
        Context out;
        error.clear();
        EXPECT_FALSE(gfx::readPng(dir / name, &out, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace

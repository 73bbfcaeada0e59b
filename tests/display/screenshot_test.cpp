// Screenshots: the folder, the name from the local time with a suffix rather
// than overwrite, the file equal to the screen, and a failed write reported in
// one line while the program goes on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <vector>
#include <sstream>
#include <string>

#include "display/png_file.h"
#include "display/screenshot.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using gfx::Context;

void touch(const std::string& path) { std::ofstream(path) << "taken"; }

// Sets the time zone for one test and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> old_;
};

// Sets the umask for one test and puts the old one back.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// XDG_PICTURES_DIR, when absolute, is the folder: made with its parents as
// the desktop makes its own when missing, named with the reason when it
// cannot be made, and the current folder is used instead.
TEST(Screenshot, TheEnvironmentsPicturesFolderIsUsedOrMade) {
    lwtest::TempDir dir;
    touch(dir / "file");
    const std::string existing = dir.str(), made = dir / "new/parent/Pictures", file = dir / "file",
                      underFile = dir / "file/Pictures";
    struct Case {
        const char* xdg;
        std::string folder, missing, reason;
    };
    const Case cases[] = {
        {nullptr, ".", "", ""},
        {"", ".", "", ""},
        {"Pictures", ".", "", ""},  // relative: no folder of the user's
        {existing.c_str(), existing, "", ""},
        {made.c_str(), made, "", ""},
        {file.c_str(), ".", file, "File exists"},
        {underFile.c_str(), ".", underFile, "Not a directory"},
    };
    Umask umask(003);  // tells 0755 under it (0754) from 0777 under it and from 0755 as is
    for (const Case& k : cases) {
        SCOPED_TRACE(k.xdg ? k.xdg : "(unset)");
        const gfx::ScreenshotFolder folder = gfx::screenshotFolder(k.xdg);
        EXPECT_EQ(folder.path, k.folder);
        EXPECT_EQ(folder.missing, k.missing);
        EXPECT_EQ(folder.reason, k.reason);
    }
    EXPECT_FALSE(fs::exists("Pictures")) << "a relative folder is not made";
    for (const std::string& folder : {dir / "new", dir / "new/parent", made}) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_EQ(modeOf(folder), 0754u) << "0755 under the umask";
    }
}

// user-dirs.dirs as desktops write it: the last XDG_PICTURES_DIR line that
// is "$HOME/..." or absolute, with the shell's quoting undone.
TEST(Screenshot, TheUserDirsFileNamesThePicturesFolder) {
    struct Case {
        const char* what;
        const char* text;
        const char* folder;
    };
    const Case cases[] = {
        {"as xdg-user-dirs-update writes it",
         "# This file is written by xdg-user-dirs-update\n"
         "# If you want to change or add directories, just edit the line you're\n"
         "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n"
         "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n",
         "/home/ada/Pictures"},
        {"translated, with spaces", "XDG_PICTURES_DIR=\"$HOME/Mes images\"\n", "/home/ada/Mes images"},
        {"an absolute path", "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
        {"the home folder itself", "XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ada"},
        {"shell escapes", "XDG_PICTURES_DIR=\"$HOME/say \\\"cheese\\\" \\\\ \\$x\"\n", "/home/ada/say \"cheese\" \\ $x"},
        {"blanks around the key", "  XDG_PICTURES_DIR = \"$HOME/P\"  \n", "/home/ada/P"},
        {"the last line wins", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/ada/B"},
        {"a commented line", "# XDG_PICTURES_DIR=\"$HOME/Old\"\n", ""},
        {"the key missing", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
        {"an empty file", "", ""},
        {"a relative path", "XDG_PICTURES_DIR=\"Pictures\"\n", ""},
        {"another variable", "XDG_PICTURES_DIR=\"$HOMEX/Pictures\"\n", ""},
        {"no quotes", "XDG_PICTURES_DIR=$HOME/Pictures\n", ""},
        {"an unclosed quote", "XDG_PICTURES_DIR=\"$HOME/Pictures\n", ""},
        {"a longer key", "XDG_PICTURES_DIRS=\"$HOME/x\"\n", ""},
        {"no line end", "XDG_PICTURES_DIR=\"/p\"", "/p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.text);
        EXPECT_EQ(gfx::picturesDirFromUserDirs(in, "/home/ada"), c.folder);
    }
    std::istringstream homeless("XDG_PICTURES_DIR=\"$HOME/Pictures\"\n");
    EXPECT_EQ(gfx::picturesDirFromUserDirs(homeless, ""), "");
}

// The folder: the environment's when it names one, else the desktop's from
// user-dirs.dirs in XDG_CONFIG_HOME or ~/.config, else the current one.
TEST(Screenshot, TheFolderComesFromTheDesktopsUserDirsFile) {
    lwtest::TempDir home;
    fs::create_directories(home / ".config");
    fs::create_directories(home / "Bilder");
    fs::create_directories(home / "cfg");
    fs::create_directories(home / "Elsewhere");
    std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    std::ofstream(home / "cfg/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << home.str() << "/Elsewhere\"\n";
    const std::string h = home.str(), cfg = home / "cfg", env = home / "Elsewhere";
    const std::string bilder = home / "Bilder", missing = home / "missing", made = home / "made";
    struct Case {
        const char* what;
        const char *xdg, *config, *home;
        std::string folder;
    };
    const Case cases[] = {
        {"~/.config", nullptr, nullptr, h.c_str(), bilder},
        {"XDG_CONFIG_HOME", nullptr, cfg.c_str(), h.c_str(), env},
        {"a relative XDG_CONFIG_HOME is not used", nullptr, "cfg", h.c_str(), bilder},
        {"the environment first", bilder.c_str(), cfg.c_str(), h.c_str(), bilder},
        {"a missing folder in the environment is made", made.c_str(), nullptr, h.c_str(), made},
        {"no file", nullptr, missing.c_str(), missing.c_str(), "."},
        {"no home", nullptr, nullptr, nullptr, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gfx::screenshotFolder(c.xdg, c.config, c.home).path, c.folder);
    }
    // A file naming a folder that does not exist: it is made.
    std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Gone\"\n";
    EXPECT_EQ(gfx::screenshotFolder(nullptr, nullptr, h.c_str()).path, home / "Gone");
    EXPECT_TRUE(fs::is_directory(home / "Gone"));
    // One that cannot be made: named, with the reason.
    touch(home / "plain");
    std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/plain/Bilder\"\n";
    const gfx::ScreenshotFolder instead = gfx::screenshotFolder(nullptr, nullptr, h.c_str());
    EXPECT_EQ(instead.path, ".");
    EXPECT_EQ(instead.missing, home / "plain/Bilder");
    EXPECT_EQ(instead.reason, "Not a directory");
}

TEST(Screenshot, TheNameIsTheLocalDateAndTime) {
    struct Case {
        const char* tz;
        std::time_t now;
        const char* name;
    };
    const Case cases[] = {
        {"UTC", 0, "lorentzwaves-19700101-000000.png"},
        {"UTC", 1700000000, "lorentzwaves-20231114-221320.png"},
        {"UTC", 951782400 + 86399, "lorentzwaves-20000229-235959.png"},
        // POSIX zone names count west of Greenwich as positive.
        {"UTC-2", 0, "lorentzwaves-19700101-020000.png"},
        {"UTC+5", 0, "lorentzwaves-19691231-190000.png"},
    };
    lwtest::TempDir dir;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.tz) + " " + std::to_string(k.now));
        TimeZone zone(k.tz);
        EXPECT_EQ(dir / k.name, gfx::screenshotPath(dir.str(), k.now));
    }
    TimeZone zone("UTC");
    EXPECT_EQ("./lorentzwaves-19700101-000000.png", gfx::screenshotPath(".", 0));
}

TEST(Screenshot, ATakenNameGetsTheNextFreeSuffix) {
    TimeZone zone("UTC");
    lwtest::TempDir dir;
    const std::string base = "lorentzwaves-19700101-000000";
    auto next = [&] { return fs::path(gfx::screenshotPath(dir.str(), 0)).filename().string(); };

    EXPECT_EQ(base + ".png", next());
    touch(dir / (base + ".png"));
    EXPECT_EQ(base + "-2.png", next());
    // A gap is filled first; a dangling link or a folder takes a name too.
    touch(dir / (base + "-3.png"));
    EXPECT_EQ(base + "-2.png", next());
    fs::create_symlink(dir / "nowhere", dir / (base + "-2.png"));
    EXPECT_EQ(base + "-4.png", next());
    fs::create_directory(dir / (base + "-4.png"));
    EXPECT_EQ(base + "-5.png", next());
    // Another second starts again without a suffix.
    EXPECT_EQ(base.substr(0, base.size() - 1) + "1.png", fs::path(gfx::screenshotPath(dir.str(), 1)).filename());
}

TEST(Screenshot, TwoShotsInOneSecondGiveTwoFilesEqualToTheScreen) {
    TimeZone zone("UTC");
    lwtest::Harness h;
    h.press('T');
    h.press('L');
    h.runTurn(20);
    const Context& screen = h.gx.screen();
    lwtest::TempDir dir;

    std::ostringstream out, err;
    ASSERT_TRUE(gfx::takeScreenshot(screen, 1700000000, gfx::ScreenshotFolder(dir.str()), out, err));
    ASSERT_TRUE(gfx::takeScreenshot(screen, 1700000000, gfx::ScreenshotFolder(dir.str()), out, err));
    const std::string first = dir / "lorentzwaves-20231114-221320.png";
    const std::string second = dir / "lorentzwaves-20231114-221320-2.png";
    EXPECT_EQ(first + "\n" + second + "\n", out.str());
    EXPECT_EQ("", err.str());

    for (const std::string& path : {first, second}) {
        Context back;
        std::string error;
        ASSERT_TRUE(gfx::readPng(path, &back, &error)) << path << ": " << error;
        ASSERT_EQ(screen.width(), back.width());
        ASSERT_EQ(screen.height(), back.height());
        for (int y = 0; y < screen.height(); ++y)
            ASSERT_EQ(0, std::memcmp(screen.row(y), back.row(y), sizeof(std::uint32_t) * screen.width()))
                << path << " row " << y;
    }
}

TEST(Screenshot, WhenEveryNameOfTheSecondIsTakenItSaysSoAndStops) {
    TimeZone zone("UTC");
    lwtest::TempDir dir;
    touch(dir / "lorentzwaves-19700101-000000.png");
    for (int n = 2; n <= gfx::kScreenshotNames; ++n) touch(dir / ("lorentzwaves-19700101-000000-" + std::to_string(n) + ".png"));
    EXPECT_EQ("", gfx::screenshotPath(dir.str(), 0));

    std::ostringstream out, err;
    EXPECT_FALSE(gfx::takeScreenshot(Context(4, 4), 0, gfx::ScreenshotFolder(dir.str()), out, err));
    EXPECT_EQ("", out.str());
    EXPECT_EQ("lorentzwaves: cannot write the screenshot " + (dir / "lorentzwaves-19700101-000000.png") +
                  ": every name up to -1000 is taken\n",
              err.str());
    EXPECT_FALSE(fs::exists(dir / "lorentzwaves-19700101-000000-1001.png"));
}

// The file size limit, lowered for a while: writes beyond it fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(Screenshot, AFailedWriteIsOneLineAndLeavesNoFile) {
    TimeZone zone("UTC");
    lwtest::Harness h;
    const Context& screen = h.gx.screen();
    const std::string name = "lorentzwaves-19700101-000000.png";

    {
        SCOPED_TRACE("a folder without write permission");
        lwtest::TempDir dir;
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        if (::access(dir.str().c_str(), W_OK) == 0) {
            std::cout << "[ NOTE     ] the folder stays writable for this user; that case is left out\n";
        } else {
            std::ostringstream out, err;
            EXPECT_FALSE(gfx::takeScreenshot(screen, 0, gfx::ScreenshotFolder(dir.str()), out, err));
            EXPECT_EQ("", out.str());
            EXPECT_EQ("lorentzwaves: cannot write the screenshot " + (dir / name) + ": Permission denied\n", err.str());
        }
    }
    {
        SCOPED_TRACE("the disk full while writing");
        lwtest::TempDir dir;
        std::ostringstream out, err;
        {
            FileSizeLimit limit(2000);
            EXPECT_FALSE(gfx::takeScreenshot(screen, 0, gfx::ScreenshotFolder(dir.str()), out, err));
        }
        EXPECT_EQ("", out.str());
        EXPECT_EQ("lorentzwaves: cannot write the screenshot " + (dir / name) + ": File too large\n", err.str());
        EXPECT_FALSE(fs::exists(dir / name)) << "the half-written file is removed";
        // The next shot, with room again, works.
        EXPECT_TRUE(gfx::takeScreenshot(screen, 0, gfx::ScreenshotFolder(dir.str()), out, err));
        EXPECT_EQ(dir / name + "\n", out.str());
    }
}

// Every entry of a folder.
std::vector<std::string> entries(const lwtest::TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    return names;
}

// Whether name is made of `pattern`'s characters, where # is any digit and
// ? any ASCII letter or digit.
bool matches(const std::string& name, const std::string& pattern) {
    if (name.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool digit = c >= '0' && c <= '9', letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (pattern[i] == '#' ? !digit : pattern[i] == '?' ? !(digit || letter) : c != pattern[i]) return false;
    }
    return true;
}

bool isPictureName(const std::string& name) { return matches(name, "lorentzwaves-########-######.png"); }

// A failed write leaves nothing at all behind, not even a hidden temporary
// file; one that worked leaves the picture alone.
TEST(Screenshot, AFailedWriteLeavesTheFolderAsItWas) {
    TimeZone zone("UTC");
    const Context screen(1024, 768);
    lwtest::TempDir dir;
    std::ostringstream out, err;
    std::string note;
    {
        FileSizeLimit limit(1000);
        EXPECT_FALSE(gfx::takeScreenshot(screen, 0, gfx::ScreenshotFolder(dir.str()), out, err, &note));
    }
    EXPECT_EQ(entries(dir), std::vector<std::string>{});
    EXPECT_EQ(note, "screenshot not saved: File too large");
    EXPECT_TRUE(gfx::takeScreenshot(screen, 0, gfx::ScreenshotFolder(dir.str()), out, err, &note));
    EXPECT_EQ(entries(dir), std::vector<std::string>{"lorentzwaves-19700101-000000.png"});
    EXPECT_EQ(note, "saved " + (dir / "lorentzwaves-19700101-000000.png"));
    // Files the user made are kept, and an existing name is not overwritten.
    touch(dir / "lorentzwaves-19700101-000001.png");
    EXPECT_TRUE(gfx::takeScreenshot(screen, 1, gfx::ScreenshotFolder(dir.str()), out, err));
    std::ifstream kept(dir / "lorentzwaves-19700101-000001.png");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "taken");
    EXPECT_TRUE(fs::exists(dir / "lorentzwaves-19700101-000001-2.png"));
}

// The program killed at any moment while it saves: there is no file or a
// whole one, never an empty or cut one.
TEST(Screenshot, AProgramKilledWhileSavingLeavesNoPartFile) {
    lwtest::Harness h;
    const Context& screen = h.gx.screen();
    lwtest::TempDir dir;
    std::mt19937 random(22);
    int whole = 0;
    for (int trial = 0; trial < 16; ++trial) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::ostringstream out, err;
            for (std::time_t t = 0;; ++t) gfx::takeScreenshot(screen, t, gfx::ScreenshotFolder(dir.str()), out, err);
        }
        ::usleep(std::uniform_int_distribution<int>(0, 250000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            ASSERT_EQ(name.rfind("lorentzwaves-", 0), 0u) << "left behind: " << name;
            Context back;
            std::string error;
            ASSERT_TRUE(gfx::readPng(e.path().string(), &back, &error)) << name << ": " << error;
            EXPECT_EQ(back.width(), screen.width());
            ++whole;
            fs::remove(e.path());
        }
    }
    std::cout << "[ NOTE     ] " << whole << " whole pictures written before the 16 kills\n";
}

// A save by a program of its own (save_screenshot) on a file system that
// refuses nameless files, as FAT and many network shares do: the hidden part
// file's way. With stopBeforeNaming it stops itself once the picture is
// written and before it has its name; ignoredSignal is ignored as under nohup.
pid_t startSaveWithoutTmpfile(const std::string& folder, bool stopBeforeNaming, int ignoredSignal = 0) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("ASAN_OPTIONS=", 0) != 0 &&
            entry.rfind("LW_STOP_IN_FSYNC=", 0) != 0)
            environment.push_back(entry);
    }
    environment.push_back(std::string("LD_PRELOAD=") + LW_NO_TMPFILE_SHIM);
    const char* asan = std::getenv("ASAN_OPTIONS");
    environment.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") +
                          LW_PRELOAD_ASAN_OPTIONS);
    if (stopBeforeNaming) environment.push_back("LW_STOP_IN_FSYNC=1");
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = LW_SAVE_SCREENSHOT, where = folder;
    char* argv[] = {program.data(), where.data(), nullptr};

    const pid_t child = ::fork();
    if (child == 0) {
        ::umask(022);
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int s : {SIGINT, SIGTERM, SIGHUP}) ::signal(s, s == ignoredSignal ? SIG_IGN : SIG_DFL);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    return child;
}

// A child not waited for by the end of a scope (a failed assertion) is
// killed, so that none stays stopped.
class ChildReaper {
public:
    explicit ChildReaper(pid_t child) : child_(child) {}
    ~ChildReaper() {
        if (child_ > 0 && ::waitpid(child_, nullptr, WNOHANG) == 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    ChildReaper(const ChildReaper&) = delete;
    ChildReaper& operator=(const ChildReaper&) = delete;

private:
    pid_t child_;
};

// The child's status once it has stopped (WUNTRACED) or ended, waiting at
// most 30 s.
int waitForChild(pid_t child, int options = 0) {
    int status = 0;
    for (int i = 0; i < 6000; ++i) {
        if (::waitpid(child, &status, options | WNOHANG) == child) return status;
        ::usleep(5000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    ADD_FAILURE() << "the save neither stopped nor ended within 30 s";
    return status;
}

bool isPartName(const std::string& name) { return matches(name, ".lorentzwaves-??????.part"); }

// Where the folder's file system has no nameless files the picture is
// written under a hidden name, and named, readable by all, once whole; the
// hidden one is gone then.
TEST(Screenshot, WithoutNamelessFilesThePictureIsWrittenUnderAHiddenNameFirst) {
    lwtest::TempDir dir;
    const pid_t save = startSaveWithoutTmpfile(dir.str(), true);
    ASSERT_GT(save, 0);
    ChildReaper reaper(save);
    int status = waitForChild(save, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the save ended before naming its file: " << status;
    std::vector<std::string> names = entries(dir);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(isPartName(names[0])) << names[0];

    ::kill(save, SIGCONT);
    status = waitForChild(save);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    names = entries(dir);
    ASSERT_EQ(names.size(), 1u);
    ASSERT_TRUE(isPictureName(names[0])) << names[0];
    EXPECT_EQ(modeOf(dir / names[0]), 0644u);
    Context back;
    std::string error;
    ASSERT_TRUE(gfx::readPng(dir / names[0], &back, &error)) << error;
    EXPECT_EQ(back.width(), 320);
    EXPECT_EQ(back.height(), 200);
    EXPECT_EQ(back.pixel(300, 100), 0x2C6448u);  // the helper's picture: (x, y, x ^ y)
}

// Ended in the middle by Ctrl+C, kill or a closed terminal, the save takes
// its hidden file with it, and the program still ends by that signal. A
// signal the program ignores does not end the save.
TEST(Screenshot, ASignalEndingTheProgramDuringASaveTakesTheHiddenFileWithIt) {
    struct Case {
        const char* what;
        int signal;
        bool ignored;
    };
    const Case cases[] = {
        {"Ctrl+C", SIGINT, false},
        {"kill", SIGTERM, false},
        {"the terminal closed", SIGHUP, false},
        {"the terminal closed under nohup", SIGHUP, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        lwtest::TempDir dir;
        const pid_t save = startSaveWithoutTmpfile(dir.str(), true, k.ignored ? k.signal : 0);
        ASSERT_GT(save, 0);
        ChildReaper reaper(save);
        int status = waitForChild(save, WUNTRACED);
        ASSERT_TRUE(WIFSTOPPED(status)) << status;
        ASSERT_EQ(entries(dir).size(), 1u);
        ::kill(save, k.signal);
        ::kill(save, SIGCONT);
        status = waitForChild(save);
        const std::vector<std::string> names = entries(dir);
        if (k.ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            ASSERT_EQ(names.size(), 1u);
            EXPECT_TRUE(isPictureName(names[0])) << names[0];
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == k.signal) << status;
            EXPECT_EQ(names, std::vector<std::string>{});
        }
    }
}

// SIGKILL cannot be caught: the hidden file stays, until the next save into
// the folder finds it over a minute old.
TEST(Screenshot, APartFileAKillLeavesGoesWithTheNextSaveOnceAMinuteOld) {
    lwtest::TempDir dir;
    const pid_t killed = startSaveWithoutTmpfile(dir.str(), true);
    ASSERT_GT(killed, 0);
    ChildReaper reaper(killed);
    ASSERT_TRUE(WIFSTOPPED(waitForChild(killed, WUNTRACED)));
    ::kill(killed, SIGKILL);
    const int status = waitForChild(killed);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const std::vector<std::string> left = entries(dir);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_TRUE(isPartName(left[0])) << left[0];

    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 120;
    times[1] = times[0];
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, (dir / left[0]).c_str(), times, 0));

    const pid_t next = startSaveWithoutTmpfile(dir.str(), false);
    ASSERT_GT(next, 0);
    ChildReaper nextReaper(next);
    const int nextStatus = waitForChild(next);
    ASSERT_TRUE(WIFEXITED(nextStatus) && WEXITSTATUS(nextStatus) == 0) << nextStatus;
    const std::vector<std::string> names = entries(dir);
    ASSERT_EQ(names.size(), 1u) << "the killed save's part file is still there";
    EXPECT_TRUE(isPictureName(names[0])) << names[0];
}

}  // namespace

namespace {

// F12 is the window's key: on the test back end as on the real one it saves
// the screen and never reaches the program, so the automatic show goes on.
class F12 : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_PICTURES_DIR");
        if (old) saved_ = old;
        ::setenv("XDG_PICTURES_DIR", dir.str().c_str(), 1);
    }
    void TearDown() override {
        if (saved_) ::setenv("XDG_PICTURES_DIR", saved_->c_str(), 1);
        else ::unsetenv("XDG_PICTURES_DIR");
    }
    // The frames of one turn (or of maxFrames) with standard output caught.
    bool turnCatching(lwtest::Harness& h, std::string* out) {
        std::ostringstream o;
        std::streambuf* was = std::cout.rdbuf(o.rdbuf());
        const bool asked = h.runTurn(1);
        std::cout.rdbuf(was);
        *out = o.str();
        return asked;
    }
    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> f;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) f.push_back(e.path());
        return f;
    }
    lwtest::TempDir dir;
    std::optional<std::string> saved_;
};

TEST_F(F12, SavesTheScreenPixelForPixel) {
    lwtest::Harness h;
    h.press('L');
    h.press(gfx::K_UP);
    h.gx.key(gfx::K_F12);
    std::string out;
    EXPECT_FALSE(turnCatching(h, &out));  // no key for the program
    const auto f = files();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(out, f[0].string() + "\n");
    gfx::Context back;
    std::string error;
    ASSERT_TRUE(gfx::readPng(f[0].string(), &back, &error)) << error;
    const gfx::Context& scr = h.gx.screen();
    ASSERT_EQ(back.width(), scr.width());
    ASSERT_EQ(back.height(), scr.height());
    int wrong = 0;
    for (int y = 0; y < scr.height(); ++y)
        for (int x = 0; x < scr.width(); ++x) wrong += back.pixel(x, y) != scr.pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

// The current folder changed for one test, and put back.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

TEST_F(F12, MakesAMissingPicturesFolder) {
    const std::string pictures = dir / "home/Pictures";
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    lwtest::Harness h;
    h.gx.key(gfx::K_F12);
    std::string out;
    turnCatching(h, &out);
    ASSERT_TRUE(std::filesystem::is_directory(pictures));
    const auto saved = std::filesystem::directory_iterator(pictures);
    ASSERT_NE(saved, std::filesystem::directory_iterator());
    EXPECT_EQ(out, saved->path().string() + "\n");
}

// One that cannot be made is named, with the reason, on the line that says
// where the file went instead: the current folder.
TEST_F(F12, NamesAPicturesFolderItCannotMakeAndSavesInTheCurrentFolder) {
    std::ofstream(dir / "file") << "not a folder";
    const std::string pictures = dir / "file/Pictures";
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    CurrentFolder here(dir.str());
    lwtest::Harness h;
    h.gx.key(gfx::K_F12);
    std::string out;
    turnCatching(h, &out);
    const std::string name = out.substr(0, out.find(' '));
    ASSERT_TRUE(name.size() > 2 && isPictureName(name.substr(2))) << out;
    EXPECT_EQ(out, name + " (in the current folder: the pictures folder " + pictures +
                       " is missing and cannot be created: Not a directory)\n");
    EXPECT_EQ(name.substr(0, 2), "./");
    EXPECT_TRUE(std::filesystem::exists(dir / name.substr(2)));
}

TEST_F(F12, DoesNotStopTheAutomaticShow) {
    lwtest::Harness h(lwtest::Start::Normal);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(h.runTurn(1));  // the show's first keys
    const int entry = h.p.autoshow.showEntry, reps = h.p.autoshow.showRepeats;
    h.gx.key(gfx::K_F12);
    std::string out;
    EXPECT_TRUE(turnCatching(h, &out));  // the show's next key, F12 unseen
    EXPECT_EQ(h.p.autoshow.showRunning, 1);
    EXPECT_EQ(h.p.autoshow.launchPlaying, 0);
    EXPECT_EQ(h.p.autoshow.showEntry * 1000 + h.p.autoshow.showRepeats, entry * 1000 + reps + 1);
    EXPECT_EQ(files().size(), 1u);
    EXPECT_FALSE(out.empty());
}

}  // namespace

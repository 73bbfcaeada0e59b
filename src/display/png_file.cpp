#include "display/png_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <vector>

namespace gfx {
namespace {

void setError(std::string* error, const std::string& reason) {
    if (error) *error = reason;
}

std::string systemError(int err) { return std::strerror(err); }

// The context's 0x00RRGGBB pixels as the R, G, B bytes a PNG row holds.
std::vector<png_byte> rgbBytes(const Context& c) {
    const std::size_t w = static_cast<std::size_t>(c.width());
    std::vector<png_byte> bytes(w * 3 * static_cast<std::size_t>(c.height()));
    png_byte* out = bytes.data();
    for (int y = 0; y < c.height(); ++y) {
        const std::uint32_t* px = c.row(y);
        for (std::size_t x = 0; x < w; ++x) {
            *out++ = static_cast<png_byte>(px[x] >> 16);
            *out++ = static_cast<png_byte>(px[x] >> 8);
            *out++ = static_cast<png_byte>(px[x]);
        }
    }
    return bytes;
}

}  // namespace

namespace {

// The folder a path's file lies in.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Why nothing can be made in a folder. A folder removed while the program is
// in it is still there for the program, empty and with no name, and the system
// only says "No such file or directory" or "Operation not permitted".
std::string cannotCreateIn(const std::string& folder, int err) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_nlink == 0)
        return folder == "." ? "the current folder no longer exists" : "the folder no longer exists";
    return systemError(err);
}

// The hidden name a picture is written under where the file system has no
// nameless files: the prefix, mkstemps's six letters or digits, the suffix.
constexpr char kPartPrefix[] = ".lorentzwaves-";
constexpr char kPartSuffix[] = ".part";
constexpr std::size_t kPartPrefixLength = sizeof kPartPrefix - 1;
constexpr std::size_t kPartSuffixLength = sizeof kPartSuffix - 1;
constexpr std::size_t kPartRandomLength = 6;

bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A name a save of this program gives its part file, and nothing else.
bool isPartName(const char* name) {
    const std::size_t length = std::strlen(name);
    if (length != kPartPrefixLength + kPartRandomLength + kPartSuffixLength) return false;
    if (std::memcmp(name, kPartPrefix, kPartPrefixLength) != 0) return false;
    for (std::size_t i = kPartPrefixLength; i < kPartPrefixLength + kPartRandomLength; ++i)
        if (!isAsciiLetterOrDigit(name[i])) return false;
    return std::memcmp(name + kPartPrefixLength + kPartRandomLength, kPartSuffix, kPartSuffixLength) == 0;
}

// The signals that end a program from its terminal, its session or kill(1).
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The part file being written, for the handler below. Set and cleared with
// the ending signals blocked, so the handler sees either no file or the
// whole path.
char partBeingWritten[PATH_MAX];
volatile std::sig_atomic_t partIsBeingWritten = 0;

// Removes the part file and ends the program by the same signal: the
// action is back to the default (SA_RESETHAND), so the signal raised again
// ends it as soon as this returns and unblocks it. Async-signal-safe calls
// only.
void removePartAndEnd(int signal) {
    if (partIsBeingWritten) ::unlink(partBeingWritten);
    ::raise(signal);
}

// The ending signals held back for a scope.
class EndingSignalsBlocked {
public:
    EndingSignalsBlocked() {
        sigset_t set;
        ::sigemptyset(&set);
        for (int s : kEndingSignals) ::sigaddset(&set, s);
        ::sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~EndingSignalsBlocked() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }
    EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
    EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

private:
    sigset_t old_;
};

// The hidden file a picture is written into where the file system cannot
// make a nameless one. It is removed when this goes out of scope (an error,
// an exception) and, while it exists, by an ending signal whose action is
// the default one; signals the program ignores or handles itself are left
// to it (the save then finishes and removes the file on its way out).
class PartFile {
public:
    PartFile() = default;
    ~PartFile() {
        remove();
        restoreSignals();
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    // Creates the file in folder, readable as a plain create would make it;
    // its descriptor, or -1 and errno.
    int create(const std::string& folder) {
        std::string name = folder + "/" + kPartPrefix + std::string(kPartRandomLength, 'X') + kPartSuffix;
        if (name.size() >= sizeof partBeingWritten) {
            errno = ENAMETOOLONG;
            return -1;
        }
        catchSignals();
        int fd, err = 0;
        {
            EndingSignalsBlocked blocked;
            fd = ::mkstemps(name.data(), static_cast<int>(kPartSuffixLength));
            if (fd >= 0) {
                std::memcpy(partBeingWritten, name.c_str(), name.size() + 1);
                partIsBeingWritten = 1;
            } else {
                err = errno;
            }
        }
        if (fd < 0) {
            errno = err;
            return -1;
        }
        path_ = std::move(name);
        ::fchmod(fd, 0666 & ~currentUmask());  // mkstemps makes it 0600
        return fd;
    }
    bool exists() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    void remove() {
        if (path_.empty()) return;
        EndingSignalsBlocked blocked;
        ::unlink(path_.c_str());
        partIsBeingWritten = 0;
        path_.clear();
    }

private:
    void catchSignals() {
        struct sigaction removing {};
        removing.sa_handler = removePartAndEnd;
        removing.sa_flags = SA_RESETHAND;
        ::sigemptyset(&removing.sa_mask);
        for (int s : kEndingSignals) ::sigaddset(&removing.sa_mask, s);
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            struct sigaction old {};
            if (::sigaction(kEndingSignals[i], nullptr, &old) != 0 || old.sa_handler != SIG_DFL ||
                (old.sa_flags & SA_SIGINFO))
                continue;
            if (::sigaction(kEndingSignals[i], &removing, &old_[i]) == 0) caught_[i] = true;
        }
    }
    void restoreSignals() {
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
            if (caught_[i]) ::sigaction(kEndingSignals[i], &old_[i], nullptr);
    }

    std::string path_;
    struct sigaction old_[std::size(kEndingSignals)] = {};
    bool caught_[std::size(kEndingSignals)] = {};
};

// A file of the folder with no name yet, or (where the file system cannot
// make one) the part file, which *part then holds. -1 and errno on failure.
int openNameless(const std::string& folder, PartFile* part) {
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        // The mode a plain create would give, whatever the file system made of it.
        ::fchmod(fd, 0666 & ~currentUmask());
        return fd;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
#endif
    return part->create(folder);
}

// Gives the written file its name, never replacing a file of that name. 0,
// or an errno value (EEXIST when the name is taken).
int nameFile(int fd, PartFile* part, const std::string& path) {
    int result = 0;
    if (!part->exists()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) result = errno;
    } else {
        if (::link(part->path().c_str(), path.c_str()) != 0) result = errno;
        part->remove();
    }
    return result;
}

}  // namespace

int removeStalePartFiles(const std::string& folder, std::time_t now) {
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return 0;
    DIR* entries = ::fdopendir(folderFd);
    if (!entries) {
        ::close(folderFd);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        if (!isPartName(entry->d_name)) continue;
        struct stat st;
        if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime <= 60) continue;
        // Should it have become a link meanwhile, the link is what goes.
        if (::unlinkat(folderFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(entries);
    return removed;
}

PngCreate createPng(const Context& c, const std::string& path, std::string* error) {
    if (!c.valid()) {
        setError(error, "the picture is empty");
        return PngCreate::Failed;
    }
    const std::vector<png_byte> bytes = rgbBytes(c);

    // The picture is written without a name (or under a hidden one) and named
    // only when it is whole, so a program killed in the middle leaves no
    // half-written file behind; the name is taken only if nothing has it, so
    // an existing file, or a link of that name wherever it points, is never
    // overwritten.
    const std::string folder = folderOf(path);
    PartFile part;
    const int fd = openNameless(folder, &part);
    if (fd < 0) {
        const int err = errno;
        setError(error, cannotCreateIn(folder, err));
        return PngCreate::Failed;
    }
    // Part files of saves ended outright go now, their age measured on the
    // file system's own clock (the new file's time): a network share's clock,
    // or FAT's local times, may differ from this machine's.
    struct stat created;
    removeStalePartFiles(folder, ::fstat(fd, &created) == 0 ? created.st_mtime : std::time(nullptr));
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int err = errno;
        ::close(fd);
        setError(error, systemError(err));
        return PngCreate::Failed;
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(c.width());
    image.height = static_cast<png_uint_32>(c.height());
    image.format = PNG_FORMAT_RGB;
    errno = 0;
    const bool written = png_image_write_to_stdio(&image, file, 0, bytes.data(), 0, nullptr) != 0;
    // A failed write says more in the system's words ("No space left on
    // device") than in libpng's.
    const int writeErrno = errno;
    std::string reason;
    if (!written) reason = std::ferror(file) && writeErrno ? systemError(writeErrno) : std::string(image.message);
    png_image_free(&image);

    // The data reaches the disk only when the file is flushed: a full disk
    // shows here. On the disk before it has a name, so that a crash leaves
    // no named empty file either.
    errno = 0;
    bool flushed = written && std::fflush(file) == 0 && ::fsync(fd) == 0;
    if (written && !flushed) reason = errno ? systemError(errno) : "the file could not be written";
    int named = 0;
    if (flushed) {
        named = nameFile(fd, &part, path);
        if (named != 0 && named != EEXIST) reason = systemError(named);
    }
    std::fclose(file);
    if (!flushed) {
        setError(error, reason);
        return PngCreate::Failed;
    }
    if (named == EEXIST) {
        setError(error, systemError(EEXIST));
        return PngCreate::Exists;
    }
    if (named != 0) {
        setError(error, reason);
        return PngCreate::Failed;
    }
    return PngCreate::Written;
}

bool writePng(const Context& c, const std::string& path, std::string* error) {
    return createPng(c, path, error) == PngCreate::Written;
}

bool readPng(const std::string& path, Context* out, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        setError(error, image.message);
        png_image_free(&image);
        return false;
    }
    // The file's own format: 8-bit colour, with or without alpha, no palette.
    const png_uint_32 f = image.format;
    if (!(f & PNG_FORMAT_FLAG_COLOR) || (f & (PNG_FORMAT_FLAG_LINEAR | PNG_FORMAT_FLAG_COLORMAP))) {
        setError(error, "not an 8-bit RGB or RGBA picture");
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        setError(error, image.message);
        png_image_free(&image);
        return false;
    }
    Context c(static_cast<int>(image.width), static_cast<int>(image.height));
    const png_byte* in = bytes.data();
    for (int y = 0; y < c.height(); ++y) {
        std::uint32_t* px = c.row(y);
        for (int x = 0; x < c.width(); ++x, in += 4)
            px[x] = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
    }
    png_image_free(&image);
    *out = std::move(c);
    return true;
}

}  // namespace gfx

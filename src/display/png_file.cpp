#include "display/png_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

// A file of the folder with no name yet, or (where the file system cannot
// make one) a hidden temporary name in it, which *temp then holds. -1 and
// errno on failure.
int openNameless(const std::string& folder, std::string* temp) {
    temp->clear();
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        // The mode a plain create would give, whatever the file system made of it.
        ::fchmod(fd, 0666 & ~currentUmask());
        return fd;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
#endif
    std::string name = folder + "/.lorentzwaves-XXXXXX.part";
    const int tfd = ::mkstemps(name.data(), 5);
    if (tfd < 0) return -1;
    ::fchmod(tfd, 0666 & ~currentUmask());  // mkstemp makes it 0600
    *temp = name;
    return tfd;
}

// Gives the written file its name, never replacing a file of that name. 0,
// or an errno value (EEXIST when the name is taken).
int nameFile(int fd, const std::string& temp, const std::string& path) {
    int result = 0;
    if (temp.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) result = errno;
    } else {
        if (::link(temp.c_str(), path.c_str()) != 0) result = errno;
        ::unlink(temp.c_str());
    }
    return result;
}

}  // namespace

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
    std::string temp;
    const int fd = openNameless(folderOf(path), &temp);
    if (fd < 0) {
        const int err = errno;
        setError(error, cannotCreateIn(folderOf(path), err));
        return PngCreate::Failed;
    }
    auto dropTemp = [&temp] {
        if (!temp.empty()) ::unlink(temp.c_str());
    };
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int err = errno;
        ::close(fd);
        dropTemp();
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
        named = nameFile(fd, temp, path);
        temp.clear();
        if (named != 0 && named != EEXIST) reason = systemError(named);
    }
    std::fclose(file);
    dropTemp();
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

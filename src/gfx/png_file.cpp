/*
 * Moves pictures between a Context and a PNG file through libpng's simplified image calls, by way
 * of a tightly packed byte buffer. Writing claims the name with an exclusive create, so a file
 * already there is not overwritten, and a later failure removes the file just made. Reading
 * replaces the caller's Context only after the whole picture has been decoded. Failures come back
 * in the return value, with the reason in a string the caller may leave out by passing null.
 */
#include "gfx/png_file.h"

#include <fcntl.h>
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
    // Three bytes per pixel and no padding between rows: 640 x 480 takes 921600 bytes. createPng
    // relies on this when it passes libpng a row stride of 0.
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

PngCreate createPng(const Context& c, const std::string& path, std::string* error) {
    if (!c.valid()) {
        setError(error, "the picture is empty");
        return PngCreate::Failed;
    }
    // Converted before the file exists, so running out of memory here throws with nothing on disk
    // to remove.
    const std::vector<png_byte> bytes = rgbBytes(c);

    // O_EXCL with O_CREAT also refuses a symbolic link of that name, wherever
    // it points.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        setError(error, systemError(err));
        return err == EEXIST ? PngCreate::Exists : PngCreate::Failed;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        // Saved first, because close and unlink may change errno.
        const int err = errno;
        ::close(fd);
        ::unlink(path.c_str());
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
    // The stride of 0 tells libpng that the rows are packed.
    const bool written = png_image_write_to_stdio(&image, file, 0, bytes.data(), 0, nullptr) != 0;
    // A failed write says more in the system's words ("No space left on
    // device") than in libpng's.
    const int writeErrno = errno;
    std::string reason;
    if (!written) reason = std::ferror(file) && writeErrno ? systemError(writeErrno) : std::string(image.message);
    png_image_free(&image);

    // The data reaches the disk only when the file closes: a full disk shows here.
    errno = 0;
    // Closes fd too, since fdopen handed it to the stream. It runs even after a failed write,
    // whose own reason is then kept.
    const bool closed = std::fclose(file) == 0;
    if (written && !closed) reason = errno ? systemError(errno) : "the file could not be closed";
    if (!written || !closed) {
        ::unlink(path.c_str());
        setError(error, reason);
        return PngCreate::Failed;
    }
    return PngCreate::Written;
}

// A name already in use is a plain failure here, with the system's text for EEXIST as the reason.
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
    // Greyscale files lack the colour flag and 16-bit ones carry the linear flag, so both are
    // refused.
    if (!(f & PNG_FORMAT_FLAG_COLOR) || (f & (PNG_FORMAT_FLAG_LINEAR | PNG_FORMAT_FLAG_COLORMAP))) {
        setError(error, "not an 8-bit RGB or RGBA picture");
        png_image_free(&image);
        return false;
    }
    // Must come before PNG_IMAGE_SIZE, which computes from this format: four bytes per pixel,
    // hence the step of 4 below. The alpha byte is read but dropped, so 12 34 56 80 (hex) becomes
    // 0x00123456.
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

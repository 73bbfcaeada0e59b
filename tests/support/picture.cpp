#include "support/picture.h"

#include <filesystem>
#include <system_error>

#include "display/png_file.h"

namespace lwtest {

bool savePng(const gfx::Context& ctx, const std::string& path) {
    // The picture of the last run gives way: the writer never overwrites.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::string error;
    return gfx::writePng(ctx, path, &error);
}

std::string pictureDir() {
    std::filesystem::create_directories(LW_PICTURE_DIR);
    return LW_PICTURE_DIR;
}

}  // namespace lwtest

// Saves a context as a PNG picture, for a person to look at what a test drew.
#pragma once

#include <string>

#include "gfx/context.h"

namespace lwtest {

// Writes `ctx` to `path` as a PNG, replacing an older one; false on failure.
bool savePng(const gfx::Context& ctx, const std::string& path);

// The folder pictures go to (made when missing).
std::string pictureDir();

// Writes `ctx` as `name` in the picture folder; returns false on failure.
inline bool savePicture(const gfx::Context& ctx, const std::string& name) {
    return savePng(ctx, pictureDir() + "/" + name);
}

}  // namespace lwtest

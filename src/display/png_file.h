// PNG files of a context, through libpng: the screenshot writes them, tests
// and tools read them back.
#pragma once

#include <string>

#include "gfx/context.h"

namespace gfx {

// How a new PNG file came out: written, not written because a file of that
// name already exists (the caller may choose another name), or failed.
enum class PngCreate { Written, Exists, Failed };

// Writes the context's pixels as an 8-bit RGB PNG at path, creating the file
// exclusively: an existing file, or a link, is never overwritten. On Exists or
// Failed, *error (when given) holds a one-line reason; a file left half
// written by a failure is removed.
PngCreate createPng(const Context& c, const std::string& path, std::string* error);

// Writes the context's pixels as an 8-bit RGB PNG at path; the file must not
// exist yet (never overwrites). false and a one-line reason in *error on failure.
bool writePng(const Context& c, const std::string& path, std::string* error);

// Reads an 8-bit RGB or RGBA PNG into *out (alpha dropped). false and a reason
// on failure.
bool readPng(const std::string& path, Context* out, std::string* error);

}  // namespace gfx

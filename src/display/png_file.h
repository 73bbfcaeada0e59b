// PNG files of a context, through libpng: the screenshot writes them, tests
// and tools read them back.
#pragma once

#include <ctime>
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
//
// The file is written without a name and named only when it is whole. Where
// the folder's file system cannot make a nameless file (FAT, some network
// shares) it is written under a hidden name, .lorentzwaves-XXXXXX.part,
// removed on every way out of the call and when SIGINT, SIGTERM or SIGHUP
// would end the program in the middle of it (the program's own handling of
// those, or their being ignored, is left as it is). What an uncatchable end
// (SIGKILL, a crash) leaves behind, the next save into that folder removes:
// see removeStalePartFiles.
PngCreate createPng(const Context& c, const std::string& path, std::string* error);

// Removes the hidden part files that saves into folder ended outright left
// behind: regular files named exactly as createPng names its own, last
// written more than a minute before now (a time of the folder's own file
// system). A younger one may be another running copy's and is kept; links
// are never followed, and nothing outside the folder is looked at. Returns
// how many were removed.
int removeStalePartFiles(const std::string& folder, std::time_t now);

// Writes the context's pixels as an 8-bit RGB PNG at path; the file must not
// exist yet (never overwrites). false and a one-line reason in *error on failure.
bool writePng(const Context& c, const std::string& path, std::string* error);

// Reads an 8-bit RGB or RGBA PNG into *out (alpha dropped). false and a reason
// on failure.
bool readPng(const std::string& path, Context* out, std::string* error);

}  // namespace gfx

// Loaded ahead of the C library (LD_PRELOAD), this makes every folder look
// like one on a file system without nameless files, as FAT and many network
// shares are: open and openat with O_TMPFILE fail with EOPNOTSUPP, as those
// file systems' drivers answer. With LW_STOP_IN_FSYNC set, the process also
// stops itself (SIGSTOP) on entering fsync, so that a test catches a save
// with its file written but not yet named, and does with it what it likes.
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>

namespace {

bool asksForNamelessFile(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

// The mode argument, present when the flags create a file.
mode_t modeArgument(int flags, va_list args) {
    if ((flags & O_CREAT) || asksForNamelessFile(flags)) return static_cast<mode_t>(va_arg(args, unsigned int));
    return 0;
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using OpenFunction = int (*)(const char*, int, ...);
using OpenAtFunction = int (*)(int, const char*, int, ...);

int refuse() {
    errno = EOPNOTSUPP;
    return -1;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    if (asksForNamelessFile(flags)) return refuse();
    static const OpenFunction real = next<OpenFunction>("open");
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    if (asksForNamelessFile(flags)) return refuse();
    static const OpenFunction real = next<OpenFunction>("open64");
    return real(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    if (asksForNamelessFile(flags)) return refuse();
    static const OpenAtFunction real = next<OpenAtFunction>("openat");
    return real(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    if (asksForNamelessFile(flags)) return refuse();
    static const OpenAtFunction real = next<OpenAtFunction>("openat64");
    return real(folder, path, flags, mode);
}

int fsync(int fd) {
    if (std::getenv("LW_STOP_IN_FSYNC")) ::raise(SIGSTOP);
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

}  // extern "C"

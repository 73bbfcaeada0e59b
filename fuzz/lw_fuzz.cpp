// The fuzzer: every input is a stream of events for a fresh program on the
// headless back end (tests/support/event_stream.cpp reads the bytes). A fault
// it finds is printed with the invariants that broke, and the input is kept
// by libFuzzer; replay it in the ordinary suite (tests/core/fuzz_regression_test.cpp).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "support/event_stream.h"

namespace {

// F12 saves screenshots: they go to a scratch folder of this run, emptied
// after every input.
std::filesystem::path& pictures() {
    static std::filesystem::path dir;
    return dir;
}

void emptyPictures() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(pictures(), ec)) std::filesystem::remove(e.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lw_fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        std::perror("lw_fuzz: cannot make a scratch folder");
        std::abort();
    }
    pictures() = tmpl;
    setenv("XDG_PICTURES_DIR", tmpl.c_str(), 1);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(pictures(), ec);
    });
    // The screenshot's "saved as" lines would drown libFuzzer's own.
    std::cout.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const lwtest::StreamOutcome out = lwtest::playEventStream(data, size);
    emptyPictures();
    if (!out.faults.empty()) {
        std::fprintf(stderr, "lw_fuzz: %zu fault(s) after %zu bytes of events:\n", out.faults.size(), size);
        for (const std::string& f : out.faults) std::fprintf(stderr, "  %s\n", f.c_str());
        std::error_code ec;
        std::filesystem::remove_all(pictures(), ec);  // abort skips the atexit handler
        std::abort();
    }
    return 0;
}

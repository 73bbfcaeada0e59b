#!/usr/bin/env bash
# Installs what is missing, builds everything with the address and
# undefined-behaviour sanitizers, runs the browser build's test in headless
# Chromium and a minute of the fuzzer over event streams (built with clang in
# a folder of its own), then every other test (the window tests under Xvfb):
# ctest's summary is the last word.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake -S . -B build-test -DLW_SANITIZE=ON
cmake --build build-test -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
# Only what SDL's libraries keep for the life of the process is let off.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The same program in a browser tab, against the headless back end's pictures.
scripts/web.sh test "$PWD/build-test/web_reference"
cmake -S . -B build-fuzz -DLW_FUZZ=ON -DLW_TESTS=OFF -DLW_BENCH=OFF
cmake --build build-fuzz --target lw_fuzz -j"$(nproc)"
# New inputs go to build-fuzz/corpus, a stream that breaks the program to
# build-fuzz/crash-*: replay it in tests/core/fuzz_regression_test.cpp.
mkdir -p build-fuzz/corpus
build-fuzz/lw_fuzz -max_total_time=60 -max_len=512 -timeout=30 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

#!/usr/bin/env bash
# Draws the README's pictures again with the program itself (on the headless
# back end, no window) and writes them into doc/pictures/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DLW_TESTS=OFF -DLW_BENCH=OFF
cmake --build build -j"$(nproc)" --target readme_pictures
build/readme_pictures doc/pictures

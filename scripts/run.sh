#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DLW_TESTS=OFF -DLW_BENCH=OFF
cmake --build build -j"$(nproc)" --target lorentzwaves
exec build/lorentzwaves

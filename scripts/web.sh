#!/usr/bin/env bash
# The program in a browser tab.
#   scripts/web.sh           builds the page and serves it on 127.0.0.1 (port
#                            $LW_WEB_PORT, 8080 unless set); open the URL it prints
#   scripts/web.sh build     only builds: one folder of static files (the page,
#                            lorentzwaves.js, lorentzwaves.wasm) that any web
#                            server can host; its path is the last line printed
#   scripts/web.sh test [REFERENCE]
#                            builds, and runs the page in headless Chromium against
#                            the headless back end's pictures (REFERENCE: a built
#                            web_reference; else it is built in build-test)
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-serve}"
case "$what" in
  serve | build | test) ;;
  *) echo "usage: scripts/web.sh [build | test [REFERENCE]]" >&2; exit 2 ;;
esac

scripts/install-deps.sh --web >&2

# Debian's emcc needs its node modules for the optimiser; under node 20 the
# build-time font converter runs without node's experimental fetch.
export NODE_PATH=/usr/share/nodejs
if [ ! -f build-web/CMakeCache.txt ]; then
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DLW_TESTS=OFF -DLW_BENCH=OFF \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" >&2
fi
cmake --build build-web -j"$(nproc)" >&2
folder="$PWD/build-web/web"

case "$what" in
  build)
    echo "$folder"
    ;;
  serve)
    port="${LW_WEB_PORT:-8080}"
    echo "lorentzwaves: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$folder" "$port"
    ;;
  test)
    reference="${2:-}"
    if [ -z "$reference" ]; then
      [ -f build-test/CMakeCache.txt ] || cmake -S . -B build-test -DLW_SANITIZE=ON >&2
      cmake --build build-test -j"$(nproc)" --target web_reference >&2
      reference="$PWD/build-test/web_reference"
    fi
    # puppeteer-core drives the system's Chromium; it downloads no browser.
    if [ ! -d tests/web/node_modules/puppeteer-core ]; then
      (cd tests/web && npm ci --no-audit --no-fund >&2)
    fi
    node tests/web/web_test.js "$folder" "$reference"
    ;;
esac

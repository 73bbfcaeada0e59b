#!/usr/bin/env bash
# Builds the Debian package of a stripped Release build with CPack and prints
# its path as the last line. The build folder is build-package, or $1.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLW_TESTS=OFF -DLW_BENCH=OFF >/dev/null
cmake --build "$build" -j"${LW_JOBS:-$(nproc)}" --target lorentzwaves >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(lorentzwaves VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[[ $build == /* ]] || build="$PWD/$build"
deb="$build/lorentzwaves_${version}_$(dpkg --print-architecture).deb"
[[ -s $deb ]] || { echo "package.sh: cpack made no $deb" >&2; exit 1; }
echo "$deb"

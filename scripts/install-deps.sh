#!/usr/bin/env bash
# Installs, with apt, what building, running and testing need and is missing.
# --web: what the browser build and its test need; --test: everything.
set -euo pipefail
pkgs=(cmake g++ libsdl2-dev libx11-dev libpng-dev librsvg2-bin console-setup-linux libgtest-dev libbenchmark-dev)
web=(emscripten nodejs npm chromium python3)
if [ "${1:-}" = "--test" ]; then
  pkgs+=(xvfb xdotool imagemagick x11-utils desktop-file-utils openbox gettext appstream lintian dpkg-dev man-db file
         "${web[@]}")
  # The fuzzer: clang with its libFuzzer runtime.
  pkgs+=(clang libclang-rt-14-dev)
elif [ "${1:-}" = "--web" ]; then
  pkgs=(cmake console-setup-linux gettext "${web[@]}")
fi
missing=()
for p in "${pkgs[@]}"; do
  # A node of another origin (with its own npm) will do.
  case "$p" in
    nodejs) command -v node > /dev/null && continue ;;
    npm) command -v npm > /dev/null && continue ;;
  esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

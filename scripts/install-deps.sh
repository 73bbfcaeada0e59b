#!/usr/bin/env bash
# Installs, with apt, what building, running and testing need and is missing.
set -euo pipefail
pkgs=(cmake g++ libsdl2-dev libpng-dev console-setup-linux libgtest-dev libbenchmark-dev)
if [ "${1:-}" = "--test" ]; then
  pkgs+=(xvfb xdotool imagemagick x11-utils libx11-dev desktop-file-utils openbox)
  # The fuzzer: clang with its libFuzzer runtime.
  pkgs+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

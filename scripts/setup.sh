#!/usr/bin/env bash
# Prepares a Debian machine for Corvane (packages, then both builds); safe and quick to run again.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(cmake make g++ libgtest-dev libgmock-dev googletest
          wine wine64 libwine xvfb xauth
          g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev fonts-wine imagemagick)

bash scripts/ensure-packages.sh "${packages[@]}"

for preset in native windows; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j2
done

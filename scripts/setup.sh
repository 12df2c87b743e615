#!/usr/bin/env bash
# Prepares a Debian machine for Corvane (packages, then both builds); safe and quick to run again.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(cmake make g++ libgtest-dev libgmock-dev googletest
          wine wine64 libwine xvfb xauth
          g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev fonts-wine imagemagick)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  # No prompts and no recommended extras: CI has no stdin, and the extras only cost time.
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

for preset in native windows; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j2
done

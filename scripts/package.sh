#!/usr/bin/env bash
# Makes the release package build/package/corvane-<version>-win64.zip (corvane.exe, the user's
# guide and the pictures it names), then checks that the packed exe starts on a fresh Wine prefix
# with nothing else installed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root="$(pwd)"

bash scripts/setup.sh >/dev/null || exit 1
mkdir -p build/package
(cd build/package && cpack --config "$root/build/windows/CPackConfig.cmake") || exit 1
zip="$(ls -t build/package/corvane-*-win64.zip | head -1)"
echo "package: $zip"

check="$(mktemp -d)"
trap 'rm -rf "$check"' EXIT
(cd "$check" && python3 -m zipfile -e "$root/$zip" .) || exit 1
exe="$(find "$check" -name corvane.exe | head -1)"
export CORVANE_WINEPREFIX="$check/prefix"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh --headless || exit 1
(cd "$(dirname "$exe")" && wine "$exe" >"$check/wine.log" 2>&1) &
sleep 10
if wine tasklist 2>/dev/null | grep -qi corvane.exe || pgrep -f 'corvane.exe' >/dev/null; then
  echo "package: the packed corvane.exe runs on a fresh Wine prefix"
else
  echo "package: the packed corvane.exe did not stay up on a fresh Wine prefix" >&2
  exit 1
fi

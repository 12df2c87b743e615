#!/usr/bin/env bash
# Runs a Wine program at another display scale: in a Wine prefix of its own (build/wineprefix-<dpi>,
# made on first use) whose LogPixels is the first argument, on a display of its own, so that every
# other test keeps its 96 DPI. One run at a time per DPI: its end ends every program of that prefix.
# Usage: run-scaled.sh <dpi> <program> [arguments...]
set -u
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
dpi="$1"
shift
# Whatever a parent set up is the 96-DPI prefix and its display: this run sets up its own of both.
unset CORVANE_DISPLAY
# shellcheck source=../../scripts/wine-env.sh
source "$root/scripts/wine-env.sh" --headless --dpi "$dpi" || exit 1
# Not exec: the cleanup that wine-env.sh armed must run after the program.
wine "$@"

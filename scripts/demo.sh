#!/usr/bin/env bash
# Shows Corvane beside the stand-in logger under Wine; headless, it types sample text and saves a screenshot.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root="$(pwd)"

bash scripts/setup.sh || exit 1

headless=0
[[ -z ${DISPLAY:-} ]] && headless=1
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh || exit 1

logger="$root/build/windows/tools/standins/QuorlogStandIn.exe"
corvane="$root/build/windows/src/corvane.exe"
# Wine programs' output goes to files: see the pipe trap in wine-env.sh.
log="$root/build/demo-wine.log"
: >"$log"

# Headless there is no window manager; Wine's own desktop then draws the title bars and frames.
desktop=()
((headless)) && desktop=(explorer /desktop=Corvane,1280x900)
(cd "$(dirname "$logger")" && wine "${desktop[@]}" "$logger" >>"$log" 2>&1) &
sleep 2
(cd "$(dirname "$corvane")" && wine "${desktop[@]}" "$corvane" >>"$log" 2>&1) &
corvane_pid=$!

if ((headless)); then
  sleep 4
  # On the same Wine desktop as the two programs, or it could not see their windows.
  timeout 60 wine "${desktop[@]}" "$root/build/windows/tests/e2e/corvane_e2e.exe" --demo >>"$log" 2>&1 ||
    echo "demo: could not type into Corvane (see build/demo-wine.log)" >&2
  sleep 1
  import -window root -display "$DISPLAY" "$root/corvane-demo.png"
  echo "demo: screenshot in $root/corvane-demo.png"
  # The EXIT trap of wine-env.sh ends every Wine process of the prefix and the Xvfb.
else
  echo "demo: close Corvane to end the demo"
  wait "$corvane_pid"
fi

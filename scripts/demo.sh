#!/usr/bin/env bash
# The demo desktop under Wine: the stand-in logger, Corvane with its settings pointing at the stand-in
# MRP40 and CW Skimmer (both started from Corvane's menu). Headless, it plays a short session through
# the real user interface and leaves pictures of each step in build/demo/pictures/.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root="$(pwd)"

bash scripts/setup.sh || exit 1

headless=0
[[ -z ${DISPLAY:-} ]] && headless=1
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh || exit 1

build="$root/build/windows"
demo="$root/build/demo"
pictures="$demo/pictures"
rm -rf "$demo"
mkdir -p "$pictures"
# Corvane keeps its settings beside its exe: a copy of its own, so the demo never touches a real one.
cp "$build/src/corvane.exe" "$demo/"
mrp40="$(winepath -w "$build/tools/standins/MRP40StandIn.exe")"
skimmer="$(winepath -w "$build/tools/standins/CwSkimmer.exe")"
# Windows side by side on a 1280 x 900 desktop: Corvane at the top left, its RX window under it.
printf '[Main]\r\nTop=10\r\nLeft=10\r\nHide=0\r\n[RxWindow]\r\nTop=190\r\nLeft=10\r\n[Settings]\r\nTop=400\r\nLeft=10\r\nMRP=%s\r\nCWSkimmer=%s\r\n' \
  "$mrp40" "$skimmer" >"$demo/corvane.ini"

logger="$build/tools/standins/QuorlogStandIn.exe"
# Wine programs' output goes to files: see the pipe trap in wine-env.sh.
log="$demo/wine.log"
: >"$log"

# Headless there is no window manager; Wine's own desktop then draws the title bars and frames.
desktop=()
((headless)) && desktop=(explorer /desktop=Corvane,1280x900)
(cd "$(dirname "$logger")" && wine "${desktop[@]}" "$logger" >>"$log" 2>&1) &
sleep 2
(cd "$demo" && wine "${desktop[@]}" "$demo/corvane.exe" >>"$log" 2>&1) &
corvane_pid=$!

if ((headless)); then
  # On the same Wine desktop as the programs, or it could not see their windows.
  # Started on the Wine desktop, the driver runs detached: its log's last line says when it is over.
  session="$pictures/session.log"
  wine "${desktop[@]}" "$build/tests/e2e/corvane_e2e.exe" "--demo=$pictures" >>"$log" 2>&1
  for _ in $(seq 900); do
    grep -qE '^demo: (finished|stopped)' "$session" 2>/dev/null && break
    sleep 0.2
  done
  cat "$session" 2>/dev/null
  played=1
  grep -q '^demo: finished' "$session" 2>/dev/null && played=0
  for bmp in "$pictures"/*.bmp; do
    [[ -e $bmp ]] && convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
  done
  [[ -e $pictures/desk.png ]] && cp "$pictures/desk.png" "$root/corvane-demo.png"
  echo "demo: pictures in $pictures (the whole desk in corvane-demo.png)"
  ((played == 0)) || echo "demo: the scripted session did not finish (see $log)" >&2
  # The EXIT trap of wine-env.sh ends every Wine process of the prefix and the Xvfb.
  exit "$played"
else
  echo "demo: use Corvane's menu to start MRP40 and CW Skimmer; close Corvane to end the demo"
  wait "$corvane_pid"
fi

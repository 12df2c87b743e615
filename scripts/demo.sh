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
# Headless, the desk is big enough for every window side by side, none covering another.
desk_size=1880x1100
export CORVANE_SCREEN="${desk_size}x24"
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
# Where Corvane's windows first appear; headless, the demo then lays the whole desk out.
printf '[Main]\r\nTop=10\r\nLeft=10\r\nHide=0\r\n[RxWindow]\r\nTop=190\r\nLeft=10\r\n[Settings]\r\nTop=400\r\nLeft=10\r\nMRP=%s\r\nCWSkimmer=%s\r\n' \
  "$mrp40" "$skimmer" >"$demo/corvane.ini"

# Wine programs' output goes to files: see the pipe trap in wine-env.sh.
log="$demo/wine.log"
: >"$log"
# The driver starts the stand-in logger, then Corvane, and takes each one's windows as the proof
# that it is up: a start whose windows do not come (a fresh prefix can be slow) is made again.
driver=("$build/tests/e2e/corvane_e2e.exe" "--corvane=$demo/corvane.exe"
        "--logger=$build/tools/standins/QuorlogStandIn.exe")

if ((headless)); then
  # Headless there is no window manager; Wine's own desktop then draws the title bars and frames.
  # The driver runs on it too, or it could not see the programs' windows. The desktop lasts as long
  # as a program on it (MRP40 and CW Skimmer outlive the driver): the driver's log's last line says
  # when the session is over.
  session="$pictures/session.log"
  wine explorer "/desktop=Corvane,$desk_size" "${driver[@]}" "--demo=$pictures" >>"$log" 2>&1 &
  # Each start may take three tries of a minute; the session itself takes about one.
  for _ in $(seq 3000); do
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
  echo "demo: the stand-in logger and Corvane start; use Corvane's menu to start MRP40 and CW Skimmer," \
    "close Corvane to end the demo"
  wine "${driver[@]}" --desk >>"$log" 2>&1 || echo "demo: the programs did not come up (see $log)" >&2
fi

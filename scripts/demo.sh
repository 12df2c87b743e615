#!/usr/bin/env bash
# The demo desktop under Wine: the stand-in logger, Corvane with its settings pointing at the stand-in
# MRP40 and CW Skimmer (both started from Corvane's menu) and at a small check file. Headless, it plays
# a short session through the real user interface, at 100 % and again at 150 % (144 DPI), and leaves
# pictures of each step in build/demo/pictures/ and build/demo/150/pictures/.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root="$(pwd)"

bash scripts/setup.sh || exit 1

headless=0
[[ -z ${DISPLAY:-} ]] && headless=1
# Headless, each desk is big enough for every window side by side, none covering another. At 150 %
# Corvane's windows are half as large again; the stand-ins, drawn in fixed pixels, keep their size.
desk_size=1880x1100
desk_size_150=2200x1320
export CORVANE_SCREEN="${desk_size_150}x24"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh || exit 1

build="$root/build/windows"
demo="$root/build/demo"
pictures="$demo/pictures"
rm -rf "$demo"
mrp40="$(winepath -w "$build/tools/standins/MRP40StandIn.exe")"
skimmer="$(winepath -w "$build/tools/standins/CwSkimmer.exe")"
# A small check file of made-up calls: the Check window lists them as a call is typed.
checkfile="$(winepath -w "$root/tools/standins/check/MASTER.SCP")"
# Corvane keeps its settings beside its exe: a copy of its own for each desk, so the demo never touches
# a real one. Where Corvane's windows first appear; headless, the demo then lays the whole desk out.
prepare() {
  mkdir -p "$1/pictures"
  cp "$build/src/corvane.exe" "$1/"
  printf '[Main]\r\nTop=10\r\nLeft=10\r\nHide=0\r\n[RxWindow]\r\nTop=190\r\nLeft=10\r\n[Settings]\r\nTop=400\r\nLeft=10\r\nMRP=%s\r\nCWSkimmer=%s\r\nCheckFile=%s\r\n[CheckWindow]\r\nTop=10\r\nLeft=600\r\n' \
    "$mrp40" "$skimmer" "$checkfile" >"$1/corvane.ini"
}
prepare "$demo"

# Wine programs' output goes to files: see the pipe trap in wine-env.sh.
log="$demo/wine.log"
: >"$log"
# The driver starts the stand-in logger, then Corvane, and takes each one's windows as the proof
# that it is up: a start whose windows do not come (a fresh prefix can be slow) is made again.
driver_for() {
  driver=("$build/tests/e2e/corvane_e2e.exe" "--corvane=$1/corvane.exe"
          "--logger=$build/tools/standins/QuorlogStandIn.exe")
}

# Plays the session with Corvane from the folder on a desk of the size, and leaves its pictures in the
# folder's pictures/ as PNG files; true when every step was done.
play() {
  local folder="$1" size="$2"
  local session="$folder/pictures/session.log"
  # Headless there is no window manager; Wine's own desktop then draws the title bars and frames.
  # The driver runs on it too, or it could not see the programs' windows. The desktop lasts as long
  # as a program on it (MRP40 and CW Skimmer outlive the driver): the driver's log's last line says
  # when the session is over.
  driver_for "$folder"
  wine explorer "/desktop=Corvane,$size" "${driver[@]}" "--demo=$folder/pictures" >>"$log" 2>&1 &
  # Each start may take three tries of a minute; the session itself takes about one.
  for _ in $(seq 3000); do
    grep -qE '^demo: (finished|stopped)' "$session" 2>/dev/null && break
    sleep 0.2
  done
  cat "$session" 2>/dev/null
  for bmp in "$folder"/pictures/*.bmp; do
    [[ -e $bmp ]] && convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
  done
  grep -q '^demo: finished' "$session" 2>/dev/null
}

if ((headless)); then
  played=0
  echo "demo: at 100 %"
  play "$demo" "$desk_size" || played=1
  # The first desk's programs go before the second desk comes up on the same display.
  corvane_end_prefix
  echo "demo: at 150 %"
  prepare "$demo/150"
  # A Wine prefix of its own at 144 DPI, with its own server, on this display; its end ends its programs.
  (
    export CORVANE_DISPLAY="$DISPLAY"
    # shellcheck source=scripts/wine-env.sh
    source scripts/wine-env.sh --dpi 144 || exit 1
    play "$demo/150" "$desk_size_150"
  ) || played=1
  [[ -e $pictures/desk.png ]] && cp "$pictures/desk.png" "$root/corvane-demo.png"
  [[ -e $demo/150/pictures/desk.png ]] && cp "$demo/150/pictures/desk.png" "$root/corvane-demo-150.png"
  echo "demo: pictures in $pictures and $demo/150/pictures (the whole desk in corvane-demo.png, at 150 % in" \
    "corvane-demo-150.png)"
  ((played == 0)) || echo "demo: a scripted session did not finish (see $log)" >&2
  # The EXIT trap of wine-env.sh ends every Wine process of the prefix and the Xvfb.
  exit "$played"
else
  echo "demo: the stand-in logger and Corvane start; use Corvane's menu to start MRP40 and CW Skimmer," \
    "close Corvane to end the demo"
  driver_for "$demo"
  wine "${driver[@]}" --desk >>"$log" 2>&1 || echo "demo: the programs did not come up (see $log)" >&2
fi

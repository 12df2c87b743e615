#!/usr/bin/env bash
# Builds and runs every benchmark in bench/ (natively, then under headless Wine) and prints one table.
# Usage: bash scripts/bench.sh [--quick]   (--quick: fewer rounds and ticks, for trying the script out)
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root="$(pwd)"

quick=0
[[ ${1:-} == --quick ]] && quick=1

# Natively the core and its unit tests' packages (the top-level build wants GoogleTest); under Wine
# the cross compiler, Wine, its fonts and a display.
bash scripts/ensure-packages.sh cmake make g++ libgtest-dev libgmock-dev \
  wine wine64 libwine xvfb xauth g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev fonts-wine || exit 1

# Build directories of their own, optimised, with the benchmarks switched on; only their targets are built.
native="$root/build/bench-native"
windows="$root/build/bench-windows"
log="$root/build/bench-build.log"
: >"$log"
build() {
  local dir=$1 targets=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BENCH=ON "$@" >>"$log" 2>&1 &&
    cmake --build "$dir" -j2 --target $targets >>"$log" 2>&1
}
echo "bench: building (log in build/bench-build.log)"
build "$native" "throughput_bench check_bench" || { echo "bench: the native build failed" >&2; exit 1; }
build "$windows" "logger_push_bench window_keystroke_bench rx_tick_bench watch_tick_bench entry_keeper_bench resource_bench idle_bench busy_logger_bench tcp_link_bench check_bench check_window_bench" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" || { echo "bench: the Windows build failed" >&2; exit 1; }

# A prefix of its own: wine-env.sh's cleanup ends every process of its prefix, the tests' among them otherwise.
export CORVANE_WINEPREFIX="${CORVANE_WINEPREFIX:-$root/build/bench-wineprefix}"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh --headless || exit 1

results="$root/build/bench-results"
mkdir -p "$results"
rm -f "$results"/*.txt
programs="$windows/bench"
logger_exe="$windows/tools/standins/QuorlogStandIn.exe"
corvane_exe="$windows/src/corvane.exe"
if ((quick)); then
  busy_rounds=1; push_args=(--rounds=3 --changes=40); ticks=2000; idle_args=(--rounds=1 --seconds=5); watch_args=(--rounds=3 --ticks=40)
else
  busy_rounds=5; push_args=(--rounds=15 --changes=40); ticks=20000; idle_args=(--rounds=6 --seconds=5); watch_args=(--rounds=15 --ticks=40)
fi
relay_exe="$programs/relay_window.exe"
poller_exe="$programs/idle_poller.exe"

failed=0
# Each program writes its rows to a file (Wine programs' output goes to files: see wine-env.sh).
run() {
  local name=$1
  shift
  echo "bench: $name"
  if ! "$@" >"$results/$name.txt" 2>"$results/$name.err"; then
    echo "bench: $name FAILED:" >&2
    tail -5 "$results/$name.err" >&2
    failed=1
  fi
}
run throughput "$native/bench/throughput_bench"
run check_native "$native/bench/check_bench"
run logger_push wine "$programs/logger_push_bench.exe" --logger="$logger_exe" "${push_args[@]}"
run busy_logger wine "$programs/busy_logger_bench.exe" --corvane="$corvane_exe" --logger="$logger_exe" \
  --rounds="$busy_rounds"
# A third side: corvane.exe with a check file of 50,000 calls set and its Check window shown.
run window_keystroke wine "$programs/window_keystroke_bench.exe" --corvane="$corvane_exe" --logger="$logger_exe" \
  --relay="$relay_exe" --rounds=10 --changes=40 --check-calls=50000
run rx_tick wine "$programs/rx_tick_bench.exe"
run watch_tick wine "$programs/watch_tick_bench.exe" --logger="$logger_exe" "${watch_args[@]}"
run entry_keeper wine "$programs/entry_keeper_bench.exe"
run tcp_link wine "$programs/tcp_link_bench.exe"
run check wine "$programs/check_bench.exe"
run check_window wine "$programs/check_window_bench.exe"
run resources wine "$programs/resource_bench.exe" --corvane="$corvane_exe" --logger="$logger_exe" --ticks="$ticks"
run idle wine "$programs/idle_bench.exe" --corvane="$corvane_exe" --logger="$logger_exe" --poller="$poller_exe" \
  "${idle_args[@]}"

# Wineserver requests per change. A wineserver started by a client that has WINEDEBUG=+server writes
# every request to its error output, each line led by the calling thread's id; the benchmarks mark
# where each side's changes begin and end. Done last: the tracing server is slow.

# Runs a benchmark program ($3...) under a tracing wineserver: its output into $1, the trace into $2;
# a plain wineserver again afterwards for what follows.
traced() {
  local out=$1 trace=$2
  shift 2
  WINEDEBUG=+server wine "$@" >"$results/$out" 2>"$results/$trace" || { echo "bench: counting FAILED" >&2; failed=1; }
  corvane_end_prefix
}

# A field of the TRACE line in a program's output (thread=..., changes=...).
trace_field() {
  awk -F'\t' -v key="$2" '$1 == "TRACE" { for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == key) print kv[2] } }' \
    "$results/$1"
}

# The requests between each "<label>-begin" and "<label>-end" mark of the trace $2, per traced change
# (counted in field $3 of the TRACE line in $1): own_of[label] those of the marking thread, all_of[label]
# every process's. $4, an awk END block's body, prints the notes from them; they go to the end of $1.
marked_requests() {
  local out=$1 trace=$2 thread per
  thread=$(trace_field "$out" thread)
  per=$(trace_field "$out" "$3")
  [[ -n $thread && -n $per ]] || return 0
  awk -v thread="$thread" -v per="$per" '
    /get_window_children\( .*class=L"CorvaneBenchMark-/ {
      label = $0
      sub(/.*CorvaneBenchMark-/, "", label)
      sub(/".*/, "", label)
      if (label ~ /-begin$/) { sub(/-begin$/, "", label); active = label; own = 0; all = 0; next }
      if (label ~ /-end$/) { sub(/-end$/, "", label); own_of[label] = own / per; all_of[label] = all / per; active = ""; next }
    }
    active != "" && /^[0-9a-f][0-9a-f][0-9a-f][0-9a-f]: [a-z_]+\( / {
      ++all
      if (substr($0, 1, 4) == thread) ++own
    }
    END {'"$4"'}' "$results/$trace" >>"$results/$out"
}

echo "bench: wineserver requests per change"
corvane_end_prefix
traced trips.txt server-trace.log "$programs/logger_push_bench.exe" --logger="$logger_exe" --count-trips
marked_requests trips.txt server-trace.log changes '
  split("heard_call heard_number worked_call worked_number", fields, " ")
  for (i = 1; i <= 4; ++i) {
    f = fields[i]
    name = f; gsub(/_/, " ", name)
    printf "NOTE\tWineserver requests per %s change: Corvane %.1f, minimal relay %.1f (all processes: %.1f and %.1f)\n",
      name, own_of["corvane-" f], own_of["relay-" f], all_of["corvane-" f], all_of["relay-" f]
  }'

# The same for a keystroke through each side's window: the requests of the window's own thread
# between the marks around each keystroke (its repaint, let finish before the next, left out).
echo "bench: wineserver requests per keystroke through the window"
traced window_trips.txt window-trace.log "$programs/window_keystroke_bench.exe" --corvane="$corvane_exe" \
  --logger="$logger_exe" --relay="$relay_exe" --check-calls=50000 --count-trips
awk -F'\t' '
  /^TRACE\t/ { for (i = 2; i <= NF; ++i) { split($i, kv, "="); thread[kv[1]] = kv[2] } next }
  /get_window_children\( .*class=L"CorvaneBenchMark-/ {
    label = $0; sub(/.*CorvaneBenchMark-/, "", label); sub(/".*/, "", label)
    split(label, part, "-")
    active = part[3] == "key"
    if (active) { side = part[1]; key = side "-" part[2]; ++keys[key] }
    next
  }
  active && /^[0-9a-f][0-9a-f][0-9a-f][0-9a-f]: [a-z_]+\( / {
    if (substr($0, 1, 4) != thread[side]) next
    ++own[key]
    if (index($0, "is_window_hung(") == 7) ++hung[key]
  }
  END {
    split("heard_call heard_number worked_call worked_number", fields, " ")
    for (i = 1; i <= 4; ++i) {
      f = fields[i]; c = "corvane-" f; r = "relay-" f; k = "checked-" f
      name = f; gsub(/_/, " ", name)
      if (keys[c] && keys[r])
        printf "NOTE\tWineserver requests per keystroke into the %s field, made by the window thread: Corvane %.1f (%.1f of them asking whether the logger hangs), relay window %.1f\n",
          name, own[c] / keys[c], hung[c] / keys[c], own[r] / keys[r]
      if (keys[c] && keys[k])
        printf "NOTE\tWineserver requests per keystroke into the %s field with a check file: %.1f, without %.1f\n",
          name, own[k] / keys[k], own[c] / keys[c]
    }
  }' "$results/window_trips.txt" "$results/window-trace.log" >>"$results/trips.txt"

# The same count for the logger watch's tick, now and as it was before it followed the logger's windows.
echo "bench: wineserver requests per watch tick"
traced watch-trips.txt watch-server-trace.log "$programs/watch_tick_bench.exe" --logger="$logger_exe" --count-trips
marked_requests watch-trips.txt watch-server-trace.log ticks '
  printf "NOTE\tWineserver requests per logger watch tick: %.1f now, %.1f before the lights\n", own_of["tick-now"], own_of["tick-before"]'

# One table: every program's rows in order, then their notes.
echo
cat "$results"/{throughput,check_native,logger_push,busy_logger,window_keystroke,rx_tick,watch_tick,entry_keeper,tcp_link,check,check_window,resources,idle}.txt 2>/dev/null | awk -F'\t' '
  BEGIN { rows = 0; split("Benchmark|Corvane|Held against|Ratio|Goal|Result", head, "|") }
  $1 == "ROW" {
    ++rows
    for (c = 2; c <= 7; ++c) { cell[rows, c - 1] = $c; if (length($c) > width[c - 1]) width[c - 1] = length($c) }
  }
  END {
    for (c = 1; c <= 6; ++c) if (length(head[c]) > width[c]) width[c] = length(head[c])
    line = ""
    for (c = 1; c <= 6; ++c) line = line sprintf("%-" width[c] "s  ", head[c])
    print line
    for (r = 1; r <= rows; ++r) {
      line = ""
      for (c = 1; c <= 6; ++c) line = line sprintf("%-" width[c] "s  ", cell[r, c])
      print line
    }
  }'
echo
cat "$results"/{throughput,check_native,logger_push,busy_logger,window_keystroke,rx_tick,watch_tick,entry_keeper,tcp_link,check,check_window,resources,idle,trips,watch-trips}.txt 2>/dev/null | sed -n 's/^NOTE\t/  /p'
echo
echo "bench: raw output in build/bench-results/; figures are kept in bench/RESULTS.md"
exit "$failed"

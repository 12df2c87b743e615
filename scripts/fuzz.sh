#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset) and runs each from its seeds for the given seconds;
# non-zero on any finding. Usage: scripts/fuzz.sh [seconds-per-target, default 60]
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

seconds=${1:-60}
if [[ ! $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [seconds-per-target]" >&2
  exit 2
fi

# libclang-rt-dev follows Debian's default clang and brings libFuzzer and the sanitizer runtimes.
bash scripts/ensure-packages.sh cmake make clang libclang-rt-dev libgtest-dev libgmock-dev || exit 1
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz -j2 || exit 1

out=build/fuzz
mkdir -p "$out/findings" "$out/logs"
rm -f "$out"/logs/*.verdict
# Two targets at a time, as many as CI has cores; each writes its verdict to a file of its own.
parallel=2
run_target() {
  local seeds=$1 target binary log
  target=$(basename "$seeds")
  binary=$out/fuzz/fuzz_$target
  log=$out/logs/$target.log
  mkdir -p "$out/corpus/$target"
  if [[ ! -x $binary ]]; then
    echo "fuzz: $target: no target was built for these seeds" >"$out/logs/$target.verdict"
    return 1
  fi
  # -timeout: one input that runs this long is a hang; -rss_limit_mb: one that needs this much is a finding.
  if "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$out/findings/$target-" "$out/corpus/$target" "$seeds" >"$log" 2>&1; then
    echo "fuzz: $target: $(grep -o 'Done [0-9]* runs' "$log" | tail -1 | cut -d' ' -f2) inputs, no finding" \
      >"$out/logs/$target.verdict"
  else
    { echo "fuzz: $target: FINDING (log $log, input in $out/findings/):"
      grep -E -m1 -A30 'invariant broken|: Failure$|runtime error|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)' "$log" ||
        tail -30 "$log"; } >"$out/logs/$target.verdict"
    return 1
  fi
}

# One target per seed folder; what a run learns goes to build/fuzz/corpus, never into the seeds.
targets=()
for seeds in fuzz/corpus/*/; do
  targets+=("$(basename "$seeds")")
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n; done
  run_target "$seeds" &
done
wait
failed=()
for target in "${targets[@]}"; do
  cat "$out/logs/$target.verdict"
  grep -q ', no finding$' "$out/logs/$target.verdict" || failed+=("$target")
done

if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]}"
  exit 1
fi
echo "fuzz: every target ran ${seconds} s without a finding"

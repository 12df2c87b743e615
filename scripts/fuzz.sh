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
failed=()
# One target per seed folder; what a run learns goes to build/fuzz/corpus, never into the seeds.
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  binary=$out/fuzz/fuzz_$target
  log=$out/logs/$target.log
  mkdir -p "$out/corpus/$target"
  if [[ ! -x $binary ]]; then
    echo "fuzz: $target: no target was built for these seeds"
    failed+=("$target")
    continue
  fi
  # -timeout: one input that runs this long is a hang; -rss_limit_mb: one that needs this much is a finding.
  if "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$out/findings/$target-" "$out/corpus/$target" "$seeds" >"$log" 2>&1; then
    echo "fuzz: $target: $(grep -o 'Done [0-9]* runs' "$log" | tail -1 | cut -d' ' -f2) inputs, no finding"
  else
    echo "fuzz: $target: FINDING (log $log, input in $out/findings/):"
    grep -E -m1 -A30 'invariant broken|: Failure$|runtime error|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)' "$log" || tail -30 "$log"
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]}"
  exit 1
fi
echo "fuzz: every target ran ${seconds} s without a finding"

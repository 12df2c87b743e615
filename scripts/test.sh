#!/usr/bin/env bash
# Runs the whole suite: set-up and builds (the benchmarks compiled, not run), native unit tests (plain
# and sanitized), a short fuzzing run, then the end-to-end tests under headless Wine.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh || exit 1

ctest --test-dir build/native --output-on-failure -j2
native=$?

# The same tests under AddressSanitizer and UBSan, then a short run of every fuzz target.
bash scripts/sanitize.sh
sanitized=$?
bash scripts/fuzz.sh 10
fuzzed=$?

# Two desks, so that two suites run at once, each with a desktop of its own.
# shellcheck source=scripts/wine-desks.sh
source scripts/wine-desks.sh 2 || exit 1
# Each Wine test has its own time limit; this bounds them all, should every one of them hang.
ctest --test-dir build/windows --output-on-failure -j2 --resource-spec-file "$PWD/build/wine-desks.json" \
  --stop-time "$(date -d '+45 minutes' +%H:%M:%S)"
windows=$?

echo "test: native unit tests $( ((native)) && echo FAILED || echo passed )," \
     "sanitized unit tests $( ((sanitized)) && echo FAILED || echo passed )," \
     "fuzzing $( ((fuzzed)) && echo FAILED || echo passed )," \
     "Wine end-to-end tests $( ((windows)) && echo FAILED || echo passed )"
((native == 0 && sanitized == 0 && fuzzed == 0 && windows == 0))

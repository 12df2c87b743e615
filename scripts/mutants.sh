#!/usr/bin/env bash
# Plants each fault of tests/mutants.txt, one at a time, in a scratch copy of the tree, rebuilds the
# native unit tests, runs them and prints which faults survive (the suite stayed green).
# Usage: bash scripts/mutants.sh [entry numbers...]   (none: every entry; numbers as printed)
# The scratch copy and its build stay in $CORVANE_MUTANTS_DIR (default /tmp/corvane-mutants), so a
# second run rebuilds only what changed. A tool for the developer, not part of scripts/test.sh.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root="$(pwd)"
list="$root/tests/mutants.txt"
scratch="${CORVANE_MUTANTS_DIR:-/tmp/corvane-mutants}"
tree="$scratch/tree"
build="$scratch/build"
log="$scratch/log"
mkdir -p "$tree" "$log"

# The tree as it is now, uncommitted changes included; times kept, so that make rebuilds only what changed.
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$tree" -xf - || exit 1
# A file gone from the tree since an earlier run goes from the copy too: the build globs its folders.
comm -13 <(cd "$root" && find . \( -path ./build -o -path ./.git \) -prune -o -type f -print | sort) \
  <(cd "$tree" && find . -type f -print | sort) | (cd "$tree" && xargs -r -d '\n' rm -f --)
# A file planted in an earlier run and not built since it was restored (the last of the run, or one
# the run was stopped on) has an object built from the fault, while the copy above gave it back its
# old time: it is made newer again. The list holds only those files.
planted="$scratch/planted-files"
if [[ -f $planted ]]; then
  while IFS= read -r file; do [[ -f $file ]] && touch "$file"; done <"$planted"
  rm -f "$planted"
fi

build_tests() {
  cmake --build "$build" --target corvane_unit_tests -j2 >"$1" 2>&1
}
run_tests() {
  timeout 900 "$build/tests/unit/corvane_unit_tests" --gtest_brief=1 >"$1" 2>&1
}

echo "mutants: building the scratch copy in $scratch (logs in $log)"
cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=Debug >"$log/configure.txt" 2>&1 &&
  build_tests "$log/baseline-build.txt" || { echo "mutants: the unmutated tree does not build" >&2; exit 1; }
run_tests "$log/baseline-run.txt" || { echo "mutants: the unmutated tree fails its tests" >&2; exit 1; }

# Lines of the file that hold $NEEDLE (taken from the environment: awk -v would read its backslashes).
count_lines() { NEEDLE="$2" awk 'index($0, ENVIRON["NEEDLE"]) { ++n } END { print n + 0 }' "$1"; }
# Replaces $NEEDLE by $WITH on the one line that holds it.
plant() {
  NEEDLE="$2" WITH="$3" awk '{
      i = index($0, ENVIRON["NEEDLE"])
      if (i) $0 = substr($0, 1, i - 1) ENVIRON["WITH"] substr($0, i + length(ENVIRON["NEEDLE"]))
      print
    }' "$1" >"$1.mutant" && mv "$1.mutant" "$1"
}

# The entries: "file:", "line:", "with:" and "seen:" lines, one blank line or more between entries.
files=() needles=() withs=() seens=()
flush() {
  [[ -n ${file:-} ]] || return 0
  files+=("$file") needles+=("$needle") withs+=("$with") seens+=("$seen")
  file="" needle="" with="" seen=""
}
file="" needle="" with="" seen=""
while IFS= read -r line || [[ -n $line ]]; do
  case "$line" in
    '#'*) ;;
    '') flush ;;
    file:*) file="${line#file: }" ;;
    line:*) needle="${line#line: }" ;;
    with:*) with="${line#with:}"; with="${with# }" ;;
    seen:*) seen="${line#seen: }" ;;
  esac
done <"$list"
flush

chosen=("$@")
[[ ${#chosen[@]} -gt 0 ]] || chosen=($(seq 1 "${#files[@]}"))

survivors=() caught=0 broken=0
for n in "${chosen[@]}"; do
  i=$((n - 1))
  target="$tree/${files[i]}"
  label="#$n ${files[i]}: ${seens[i]}"
  if [[ ! -f $target || $(count_lines "$target" "${needles[i]}") -ne 1 ]]; then
    echo "STALE    $label (the line is not in the file exactly once)"
    broken=$((broken + 1))
    continue
  fi
  cp "$target" "$log/original"
  echo "$target" >>"$planted"
  plant "$target" "${needles[i]}" "${withs[i]}"
  if ! build_tests "$log/$n-build.txt"; then
    echo "NO BUILD $label"
    broken=$((broken + 1))
  else
    # Built: every file restored before this one is compiled as it is again; only this one is left.
    echo "$target" >"$planted"
    if run_tests "$log/$n-run.txt"; then
      echo "SURVIVED $label"
      survivors+=("$label")
    else
      first=$(grep -m1 -o '^\[  FAILED  \] [A-Za-z0-9_./]*' "$log/$n-run.txt" | sed 's/^\[  FAILED  \] //')
      echo "caught   $label (${first:-the run ended early})"
      caught=$((caught + 1))
    fi
  fi
  # Restored with a new time, so that the next build compiles it again.
  cp "$log/original" "$target"
  touch "$target"
done

echo
echo "mutants: ${#chosen[@]} planted, $caught caught, ${#survivors[@]} survived, $broken not run (stale or no build)"
for s in "${survivors[@]}"; do echo "  survived: $s"; done
((${#survivors[@]} == 0 && broken == 0))

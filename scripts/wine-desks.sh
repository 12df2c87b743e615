# Sourced: several Wine desks (a prefix and a headless X display each), so that ctest can run suites
# side by side, each on a desk of its own, and build/wine-desks.json, the resource file that tells
# ctest of them. Desk 0 is the usual one of wine-env.sh (a parent's, when the shell that sources this
# already had one: that one is left to its parent); the others are taken down when the shell exits.
# Usage: source scripts/wine-desks.sh [count, default 2]
corvane_desk_count=${1:-2}
# shellcheck source=scripts/wine-env.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" --headless || return 1
export CORVANE_WINE_DESKS=$corvane_desk_count CORVANE_DESK_0_DISPLAY="$DISPLAY" CORVANE_DESK_0_PREFIX="$WINEPREFIX"

corvane_desk_xvfbs=()
corvane_desks_cleanup() {
  local desk prefix
  for ((desk = 1; desk < corvane_desk_count; desk++)); do
    prefix=CORVANE_DESK_${desk}_PREFIX
    [[ -n ${!prefix:-} ]] || continue
    corvane_end_prefix "${!prefix}"
  done
  for pid in "${corvane_desk_xvfbs[@]}"; do corvane_stop_xvfb "$pid"; done
  corvane_wine_cleanup
}
trap corvane_desks_cleanup EXIT

corvane_desk_json="{\"id\": \"0\", \"slots\": 1}"
for ((corvane_desk = 1; corvane_desk < corvane_desk_count; corvane_desk++)); do
  corvane_start_xvfb "$corvane_root/build/xvfb-desk$corvane_desk.log" || return 1
  corvane_desk_xvfbs+=("$corvane_started_pid")
  export "CORVANE_DESK_${corvane_desk}_DISPLAY=$corvane_started_display"
  export "CORVANE_DESK_${corvane_desk}_PREFIX=$WINEPREFIX-desk$corvane_desk"
  corvane_prefix_var=CORVANE_DESK_${corvane_desk}_PREFIX
  mkdir -p "${!corvane_prefix_var}"
  # As desk 0 is (wine-env.sh), on the desk's own display.
  DISPLAY=$corvane_started_display WINEPREFIX=${!corvane_prefix_var} corvane_boot_prefix
  corvane_desk_json+=", {\"id\": \"$corvane_desk\", \"slots\": 1}"
done
printf '{"version": {"major": 1, "minor": 0}, "local": [{"desks": [%s]}]}\n' "$corvane_desk_json" \
  >"$corvane_root/build/wine-desks.json"

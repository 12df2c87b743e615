# Sourced: several Wine desks (a prefix and a headless X display each), so that ctest can run suites
# side by side, each on a desk of its own, and build/wine-desks.json, the resource spec that tells
# ctest of them. Desk 0 is the usual one of wine-env.sh; all are taken down when the shell exits.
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
    WINEPREFIX=${!prefix} wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX=${!prefix} wineserver -w >/dev/null 2>&1 || true
  done
  for pid in "${corvane_desk_xvfbs[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  corvane_wine_cleanup
}
trap corvane_desks_cleanup EXIT

corvane_desk_json="{\"id\": \"0\", \"slots\": 1}"
for ((corvane_desk = 1; corvane_desk < corvane_desk_count; corvane_desk++)); do
  corvane_fd_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${CORVANE_SCREEN:-1280x900x24}" -nolisten tcp \
    3>"$corvane_fd_file" >"$corvane_root/build/xvfb-desk$corvane_desk.log" 2>&1 &
  corvane_desk_xvfbs+=($!)
  for _ in $(seq 100); do
    [[ -s $corvane_fd_file ]] && break
    sleep 0.1
  done
  if [[ ! -s $corvane_fd_file ]]; then
    echo "wine-desks: Xvfb of desk $corvane_desk did not start" >&2
    return 1
  fi
  export "CORVANE_DESK_${corvane_desk}_DISPLAY=:$(tr -dc 0-9 <"$corvane_fd_file")"
  export "CORVANE_DESK_${corvane_desk}_PREFIX=$WINEPREFIX-desk$corvane_desk"
  rm -f "$corvane_fd_file"
  corvane_prefix_var=CORVANE_DESK_${corvane_desk}_PREFIX
  mkdir -p "${!corvane_prefix_var}"
  # As for desk 0 (wine-env.sh): a server that stays up, and the prefix's services started with their
  # output away from any pipe.
  WINEPREFIX=${!corvane_prefix_var} "${corvane_server[@]}" >/dev/null 2>&1 </dev/null
  WINEPREFIX=${!corvane_prefix_var} wineboot -i >/dev/null 2>&1 </dev/null
  corvane_desk_json+=", {\"id\": \"$corvane_desk\", \"slots\": 1}"
done
printf '{"version": {"major": 1, "minor": 0}, "local": [{"desks": [%s]}]}\n' "$corvane_desk_json" \
  >"$corvane_root/build/wine-desks.json"

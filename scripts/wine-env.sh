# Sourced: a private Wine prefix in build/, an X display (own Xvfb when needed), cleanup on exit.
# Usage: source scripts/wine-env.sh [--headless] [--dpi N]
#   --headless   always use a fresh Xvfb, even when DISPLAY is set (tests must not drive the user's mouse)
#   --dpi N      a prefix of its own at N DPI (build/wineprefix-N, made on first use), set up even under a
#                parent's set-up, whose prefix stays at its own DPI; its end ends that prefix's programs
# Overrides: CORVANE_WINEPREFIX (prefix folder), CORVANE_DISPLAY (use this X display, start no Xvfb),
#   CORVANE_SCREEN (the Xvfb screen, 1280x900x24 unless set), CORVANE_LOGPIXELS (the display's DPI,
#   96 unless set: 120 is 125 %, 144 is 150 %), CORVANE_DESK_KEEPER (the desk keeper's exe, that of
#   build/windows unless set; set empty for none).

corvane_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The functions come first: a script that sources this under a parent's set-up (wine-desks.sh) still
# starts displays and boots prefixes of its own with them.

# Ends an Xvfb this shell started (by its pid) and waits for it, so that its display is free again.
corvane_stop_xvfb() {
  [[ -n ${1:-} ]] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Starts a headless X server on a free display: sets corvane_started_display and corvane_started_pid.
# -displayfd lets Xvfb pick a free display number and tells us once it accepts connections.
corvane_start_xvfb() {
  local log=$1 fd_file
  fd_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${CORVANE_SCREEN:-1280x900x24}" -nolisten tcp 3>"$fd_file" >"$log" 2>&1 &
  corvane_started_pid=$!
  for _ in $(seq 100); do
    [[ -s $fd_file ]] && break
    sleep 0.1
  done
  if [[ ! -s $fd_file ]]; then
    echo "wine-env: Xvfb did not start (see $log)" >&2
    corvane_stop_xvfb "$corvane_started_pid"
    rm -f "$fd_file"
    return 1
  fi
  corvane_started_display=":$(tr -dc 0-9 <"$fd_file")"
  rm -f "$fd_file"
}

# Ends every process of a prefix (WINEPREFIX unless given) and waits until its server is gone.
corvane_end_prefix() {
  WINEPREFIX=${1:-$WINEPREFIX} wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX=${1:-$WINEPREFIX} wineserver -w >/dev/null 2>&1 || true
}

# Only what this shell set up: a shell that reused its parent's leaves the parent's prefix running.
corvane_wine_cleanup() {
  [[ ${corvane_env_owner:-0} == 1 ]] || return 0
  corvane_end_prefix
  corvane_stop_xvfb "${corvane_xvfb_pid:-}"
}

# Run as root, the server (which opens every file for Wine's programs) drops CAP_DAC_OVERRIDE: Windows
# refuses to write a read-only file even to an administrator, and so does root without it.
corvane_server_command() {
  ((${#corvane_server[@]} == 0)) || return 0
  corvane_server=(wineserver -p)
  if [[ $(id -u) == 0 ]]; then
    if setpriv --inh-caps=-dac_override --bounding-set=-dac_override true 2>/dev/null; then
      corvane_server=(setpriv --inh-caps=-dac_override --bounding-set=-dac_override wineserver -p)
    else
      echo "wine-env: cannot drop CAP_DAC_OVERRIDE here; the read-only settings file test will fail" >&2
    fi
  fi
}
corvane_server=()

# The first Wine process of a prefix starts Wine's service processes, and they keep its standard
# output open. Starting them here with output to /dev/null, under a wineserver that stays up until
# cleanup, keeps any later runner that reads a Wine program's output through a pipe from waiting for ever.
# The display scale: Wine 8 reads the user's LogPixels as each program starts (so no restart is needed,
# and every program of the prefix has that DPI); it scales nothing for a program that is not DPI-aware.
# For the prefix in WINEPREFIX.
# Then the desk keeper holds the prefix's desktop for the whole run.
corvane_boot_prefix() {
  corvane_server_command
  "${corvane_server[@]}" >/dev/null 2>&1 </dev/null
  wineboot -i >/dev/null 2>&1 </dev/null
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "${CORVANE_LOGPIXELS:-96}" /f \
    >/dev/null 2>&1 </dev/null
  corvane_start_keeper
}

# The desk keeper (tools/desk_keeper) starts the prefix's desktop with its output to /dev/null and holds
# it. Until it does, the first program to open a window would start the desktop with its own output
# (ctest's pipe, which ctest then waits on for as long as the desktop lives): so the keeper writes a
# file once its window exists (through Z:, Wine's drive for /), and nothing goes on before that.
corvane_keeper="${CORVANE_DESK_KEEPER-$corvane_root/build/windows/tools/desk_keeper/corvane_desk_keeper.exe}"
corvane_start_keeper() {
  local ready="$WINEPREFIX/corvane-desk-keeper.ready"
  [[ -n $corvane_keeper ]] || return 0
  if [[ ! -f $corvane_keeper ]]; then
    echo "wine-env: WARNING: no desk keeper at $corvane_keeper (cmake --build --preset windows builds it):" \
      "the first Wine test to open a window starts the desktop with its output, and ctest may wait on it" >&2
    return 0
  fi
  rm -f "$ready"
  wine "$corvane_keeper" "Z:${ready//\//\\}" >/dev/null 2>&1 </dev/null &
  for _ in $(seq 600); do
    [[ -e $ready ]] && return 0
    sleep 0.1
  done
  echo "wine-env: WARNING: the desk keeper did not hold the desktop of $WINEPREFIX within 60 s:" \
    "the first Wine test to open a window may start it with its output, and ctest may wait on it" >&2
}

corvane_headless=0 corvane_dpi=""
corvane_args=("$@")
for ((corvane_arg = 0; corvane_arg < ${#corvane_args[@]}; corvane_arg++)); do
  case ${corvane_args[corvane_arg]} in
    --headless) corvane_headless=1 ;;
    --dpi) corvane_arg=$((corvane_arg + 1)) corvane_dpi=${corvane_args[corvane_arg]:-} ;;
  esac
done
if [[ -n $corvane_dpi ]]; then
  export CORVANE_WINEPREFIX="$corvane_root/build/wineprefix-$corvane_dpi" CORVANE_LOGPIXELS="$corvane_dpi"
  unset CORVANE_WINE_ENV
fi

# Once a parent shell has set everything up, its children (ctest, the e2e runner) reuse it as it is.
if [[ ${CORVANE_WINE_ENV:-} == ready ]]; then
  return 0 2>/dev/null || exit 0
fi

export WINEPREFIX="${CORVANE_WINEPREFIX:-$corvane_root/build/wineprefix}"
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs: nothing here needs them and they would wait for a click.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX" "$corvane_root/build"

corvane_xvfb_pid=""
if [[ -n ${CORVANE_DISPLAY:-} ]]; then
  export DISPLAY="$CORVANE_DISPLAY"
elif [[ -z ${DISPLAY:-} || $corvane_headless == 1 ]]; then
  corvane_start_xvfb "$corvane_root/build/xvfb.log" || { return 1 2>/dev/null || exit 1; }
  corvane_xvfb_pid=$corvane_started_pid
  export DISPLAY=$corvane_started_display
fi

corvane_env_owner=1
trap corvane_wine_cleanup EXIT

corvane_boot_prefix
export CORVANE_WINE_ENV=ready

#!/usr/bin/env bash
# Runs the end-to-end driver under Wine, setting up prefix and display first unless the caller did.
set -u
# ctest gave this test a desk of its own (scripts/wine-desks.sh): its prefix and display, set up already.
if [[ ${CTEST_RESOURCE_GROUP_0_DESKS:-} =~ id:([0-9]+) ]]; then
  desk=${BASH_REMATCH[1]}
  display_var=CORVANE_DESK_${desk}_DISPLAY prefix_var=CORVANE_DESK_${desk}_PREFIX
  export DISPLAY=${!display_var} WINEPREFIX=${!prefix_var}
fi
# shellcheck source=../../scripts/wine-env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env.sh" --headless || exit 1
# Not exec: the cleanup that wine-env.sh may have armed must run after the driver.
wine "$@"

#!/usr/bin/env bash
# Runs the end-to-end driver under Wine, setting up prefix and display first unless the caller did.
set -u
# shellcheck source=../../scripts/wine-env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env.sh" --headless || exit 1
# Not exec: the cleanup that wine-env.sh may have armed must run after the driver.
wine "$@"

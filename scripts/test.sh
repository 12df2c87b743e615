#!/usr/bin/env bash
# Runs the whole suite: set-up and builds, native unit tests, then the end-to-end tests under headless Wine.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh || exit 1

ctest --test-dir build/native --output-on-failure -j2
native=$?

# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh --headless || exit 1
ctest --test-dir build/windows --output-on-failure
windows=$?

echo "test: native unit tests $( ((native)) && echo FAILED || echo passed )," \
     "Wine end-to-end tests $( ((windows)) && echo FAILED || echo passed )"
((native == 0 && windows == 0))

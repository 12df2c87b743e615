#!/usr/bin/env bash
# Builds the native unit tests with AddressSanitizer and UBSan (the asan preset) and runs them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# clang: it compiles these tests with sanitizers about twice as fast as g++.
bash scripts/ensure-packages.sh cmake make clang libclang-rt-dev libgtest-dev libgmock-dev

cmake --preset asan
cmake --build --preset asan -j2
# The test preset sets the sanitizers' options: any report ends its test with a failure.
ctest --preset asan

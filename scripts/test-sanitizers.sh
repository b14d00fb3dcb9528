#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# them; any finding fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
cmake --preset asan -DCALENDARX_WERROR="${CALENDARX_WERROR:-OFF}" >/dev/null
cmake --build --preset asan -j "${CALENDARX_JOBS:-$(nproc)}"
ctest --preset asan -j "${CALENDARX_JOBS:-$(nproc)}"

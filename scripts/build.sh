#!/usr/bin/env bash
# Configures and builds everything (program, tests, benchmarks) in build/. CALENDARX_WERROR=ON
# makes warnings errors (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default -DCALENDARX_TESTS=ON -DCALENDARX_BENCH=ON \
  -DCALENDARX_WERROR="${CALENDARX_WERROR:-OFF}" >/dev/null
cmake --build --preset default -j "${CALENDARX_JOBS:-$(nproc)}"

#!/usr/bin/env bash
# Configures and builds everything (program, tests, benchmarks) in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default -DCALENDARX_TESTS=ON -DCALENDARX_BENCH=ON >/dev/null
cmake --build --preset default -j "$(nproc)"

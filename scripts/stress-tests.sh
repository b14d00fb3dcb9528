#!/usr/bin/env bash
# Runs the whole sanitizer suite (build-asan/) ROUNDS times, JOBS tests at once, stopping a test
# at its first failure: a test that fails now and then under load shows here before it fails a
# CI run. Usage: scripts/stress-tests.sh [ROUNDS [JOBS]]; 20 rounds and twice the cores by
# default. Builds the sanitizer suite first, as scripts/test-sanitizers.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-20}"
jobs="${2:-$((2 * $(nproc)))}"
scripts/setup.sh --tests
cmake --preset asan -DCALENDARX_WERROR="${CALENDARX_WERROR:-OFF}" >/dev/null
cmake --build --preset asan -j "${CALENDARX_JOBS:-$(nproc)}"
ctest --preset asan --repeat "until-fail:${rounds}" -j "${jobs}"

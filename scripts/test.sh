#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds everything, and runs every test; exits
# non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/build.sh
ctest --preset default -j "${CALENDARX_JOBS:-$(nproc)}"

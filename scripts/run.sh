#!/usr/bin/env bash
# Installs what building and running need, builds the program alone, and starts it with any
# arguments given, in the folder it is called from, so that relative file names are the
# caller's. Everything but the program's own output goes to standard error.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$repo"
  scripts/setup.sh
  # A build folder that scripts/test.sh configured keeps its tests; a new one gets none.
  if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset default -DCALENDARX_TESTS=OFF -DCALENDARX_BENCH=OFF >/dev/null
  fi
  # With the manual page and the completion, which `cmake --install build` installs.
  cmake --build --preset default -j "${CALENDARX_JOBS:-$(nproc)}" \
    --target calendarx calendarx_doc_files
) >&2
exec "$repo/build/app/calendarx" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts calendarx with any arguments given, in the folder
# it is called from, so that relative file names are the caller's. Everything but the program's
# own output goes to standard error.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
(cd "$repo" && scripts/setup.sh && scripts/build.sh) >&2
exec "$repo/build/app/calendarx" "$@"

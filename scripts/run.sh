#!/usr/bin/env bash
# Installs what is missing, builds, and starts calendarx with any arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/app/calendarx "$@"

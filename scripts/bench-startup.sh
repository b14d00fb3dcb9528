#!/usr/bin/env bash
# Start-up figures of whole runs, side by side with gcal and cal in one hyperfine run: --version,
# the sheet text of 12 and of 144 months, on standard output and into a file, and the holiday
# list (built-in, and the law in force with JSON), which start without Qt; then the PNG of 144
# months, against another build of the program when one is given (as it was before a change).
#   scripts/bench-startup.sh [REFERENCE_PROGRAM]
# RUNS sets the runs of the quick ones (200). The machine's load shows in the figures: say it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests >&2
[ -f build/CMakeCache.txt ] || cmake --preset default -DCALENDARX_TESTS=OFF -DCALENDARX_BENCH=OFF >/dev/null
cmake --build --preset default -j "${CALENDARX_JOBS:-$(nproc)}" --target calendarx >&2

program=build/app/calendarx
reference=${1:-}
twelve_pages=(--count 144 --row-b 4 --col-b 3 --row-c 3 --col-c 4)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
hyperfine -N --warmup 20 --runs "${RUNS:-200}" \
  gcal cal \
  "$program --version" \
  "$program --text - --start-year 2027" \
  "$program --text - --start-year 2027 ${twelve_pages[*]}" \
  "$program --text $out/sheet.txt --start-year 2027" \
  "$program --list-holidays 2019" \
  "$program --list-holidays --holidays history --json 2019"

pngs=("$program --png $out/now.png --start-year 2027 ${twelve_pages[*]}")
[ -n "$reference" ] && pngs+=("$reference --png $out/before.png --start-year 2027 ${twelve_pages[*]}")
hyperfine -N --warmup 5 --runs 40 "${pngs[@]}"

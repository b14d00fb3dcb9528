#!/usr/bin/env bash
# Runs clang-tidy (the repo's .clang-tidy) over the project's own sources, with the compile
# commands of build/ (run scripts/build.sh first); any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
CALENDARX_EXTRA_PACKAGES=clang-tidy scripts/setup.sh --tests
db=build/compile_commands.json
[ -f "$db" ] || { echo "tidy: $db missing; run scripts/build.sh first" >&2; exit 2; }
jobs="${CALENDARX_JOBS:-$(nproc)}"
root="$PWD"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
python3 -c '
import json, re, sys
root = sys.argv[2]
own = re.compile(re.escape(root) + r"/(core|days|cli|platform|drawing|calendar|exports|app|readers|output|tests|bench|fuzz)/[^ ]*\.cpp$")
for entry in json.load(open(sys.argv[1])):
    if own.match(entry["file"]) and "_autogen" not in entry["file"]:
        print(entry["file"])
' "$db" "$root" | sort -u |
  xargs -r -P "$jobs" -n 4 clang-tidy -p build --quiet --warnings-as-errors='*' >"$log" 2>&1 ||
  status=$?
grep -v -E '^([0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter|[0-9]+ warnings? treated as errors?)' "$log" || true
exit "${status:-0}"

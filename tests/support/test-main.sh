#!/usr/bin/env bash
# A test binary as ctest runs it, without XDG_RUNTIME_DIR: listing its tests (as the build's
# discovery of them does) says nothing on standard error, and a run leaves nothing in the
# temporary folder, not even a file whose name is not UTF-8.
#   test-main.sh TEST_BINARY GTEST_FILTER
set -euo pipefail
binary=$1
filter=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
run() { env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$binary" "$@"; }

said=$(run --gtest_list_tests 2>&1 >/dev/null)
[ -z "$said" ] || { echo "listing the tests said: $said"; exit 1; }
run --gtest_filter="$filter" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
left=$(ls -A "$work/tmp")
[ -z "$left" ] || { echo "left in the temporary folder: $left"; exit 1; }
echo "listed quietly; left nothing"

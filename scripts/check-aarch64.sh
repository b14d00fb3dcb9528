#!/usr/bin/env bash
# Builds the virtual-entry check for AArch64 with Debian's cross compiler and runs it under
# qemu-user: the leap-rule detection must work on ARM as on x86. Not part of the default test run.
set -euo pipefail
cd "$(dirname "$0")/.."
CALENDARX_EXTRA_PACKAGES="g++-aarch64-linux-gnu qemu-user" scripts/setup.sh
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for flags in "-O0" "-O2"; do
  aarch64-linux-gnu-g++ -std=c++20 -Wall -Wextra -Werror $flags -static -Icalendar \
    tests/calendar/VirtualEntryCheck.cpp -o "$out/check"
  echo "aarch64 $flags: $(qemu-aarch64 "$out/check")"
done

#!/usr/bin/env bash
# Builds the Debian package build-deb/calendarx_VERSION_ARCH.deb: a Release build of the program
# alone (preset "package"), packed by cpack with its runtime libraries found by dpkg-shlibdeps.
# Install it with: sudo apt install ./build-deb/calendarx_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
CALENDARX_EXTRA_PACKAGES="dpkg-dev file" scripts/setup.sh
cmake --preset package -DCALENDARX_WERROR="${CALENDARX_WERROR:-OFF}" >/dev/null
cmake --build --preset package -j "${CALENDARX_JOBS:-$(nproc)}"
rm -f build-deb/calendarx_*.deb
cpack --preset deb >/dev/null
ls build-deb/calendarx_*.deb

#!/usr/bin/env bash
# Installs the Debian packages the project needs. Quick when all are there: it only asks dpkg.
# fonts-liberation2: the metafile tests compare with LibreOffice, which draws Arial in Liberation Sans.
# CALENDARX_EXTRA_PACKAGES names more packages for optional checks (cross compiler, qemu).
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libfontconfig-dev
  libgif-dev libjpeg62-turbo-dev
  libdeflate-dev libpng-dev zlib1g-dev libical-dev
  libgtest-dev libbenchmark-dev poppler-utils hyperfine librsvg2-bin fonts-liberation2
  clang-14 libclang-rt-14-dev
  fonts-ipafont-gothic
  qt6-wayland
  xvfb xauth desktop-file-utils
)
# shellcheck disable=SC2206
packages+=(${CALENDARX_EXTRA_PACKAGES:-})

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}" >&2
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

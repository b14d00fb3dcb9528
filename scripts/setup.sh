#!/usr/bin/env bash
# Installs the Debian packages the project needs. Quick when all are there: it only asks dpkg.
#   scripts/setup.sh            what building and running the program need
#   scripts/setup.sh --tests    that and the tools of the tests, benchmarks and package checks
#   scripts/setup.sh --print [--tests]   lists the packages instead of installing them
# CALENDARX_EXTRA_PACKAGES names more packages for optional checks (clang, clang-tidy, packaging).
set -euo pipefail

program=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libfontconfig-dev
  libgif-dev libjpeg62-turbo-dev
  libdeflate-dev zlib1g-dev libical-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  # The designed calendars' numbers and titles: DejaVu Sans, with a real bold and a plain zero.
  fonts-dejavu-core
  qt6-wayland
)
tests=(
  libgtest-dev libbenchmark-dev libpng-dev poppler-utils librsvg2-bin hyperfine
  xvfb xauth desktop-file-utils appstream man-db bash-completion dpkg-dev file lintian gcal ncal
  # The metafile tests compare with LibreOffice, which draws Arial in Liberation Sans.
  fonts-liberation2
  # The C library's Japanese messages, and the ja_JP locale's source for localedef.
  libc-l10n locales
)

print=0
packages=("${program[@]}")
for argument in "$@"; do
  case "$argument" in
    --tests) packages+=("${tests[@]}") ;;
    --print) print=1 ;;
    *) echo "setup: unknown argument '$argument' (--tests, --print)" >&2; exit 2 ;;
  esac
done
# shellcheck disable=SC2206
packages+=(${CALENDARX_EXTRA_PACKAGES:-})
if [ "$print" = 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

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

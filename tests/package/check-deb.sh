#!/usr/bin/env bash
# Packs the build as the Debian package, unpacks it into a throwaway root and runs it there:
#   check-deb.sh BUILD_DIR VERSION
# The package holds the program (stripped, no RUNPATH), the desktop entry, the icon, the manual
# page, the bash completion, the changelog and a valid AppStream metainfo file, passes lintian
# with no error or warning, and depends on its runtime libraries by their Debian names, all of
# which apt finds for a system that has nothing yet.
set -uo pipefail
build=$1
version=$2
status=0
fail() { echo "$*"; status=1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/calendarx_"$version"_*.deb 2>/dev/null)
[ -f "$deb" ] || { echo "no calendarx_${version}_*.deb"; ls "$work/out"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libfontconfig1 libjpeg62-turbo \
  fonts-ipafont-gothic fonts-dejavu-core; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
program="$root/usr/bin/calendarx"
first=$(env -u DISPLAY -u WAYLAND_DISPLAY LANG=C "$program" --version | head -1)
[ "$first" = "calendarx $version" ] || fail "--version from the package says '$first'"
sheet=$(env -u DISPLAY -u WAYLAND_DISPLAY LANG=C "$program" --text - --count 1 1 2027)
grep -q '日 月 火 水 木 金 土' <<<"$sheet" || fail "the packaged program draws no sheet: $sheet"
png=$(env -u DISPLAY -u WAYLAND_DISPLAY LANG=C "$program" --png - --count 1 | head -c 4 | od -An -c | tr -d ' ')
[ "$png" = "211PNG" ] || fail "the packaged program cannot draw with its Qt part: '$png'"
gui=$(find "$root/usr/lib" -name calendarx-gui.so)
[ -n "$gui" ] || fail "the package lacks calendarx-gui.so"
ical=$(find "$root/usr/lib" -name calendarx-ical.so)
[ -n "$ical" ] || fail "the package lacks calendarx-ical.so"
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270105\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
  >"$work/days.ics"
listed=$(env -u DISPLAY -u WAYLAND_DISPLAY LANG=C "$program" --list-holidays --count 1 1 2027 --days "$work/days.ics")
grep -q '^2027-01-05	x	user$' <<<"$listed" || fail "the packaged program cannot read iCalendar: $listed"
for binary in "$program" $gui $ical; do
  [ -f "$binary" ] || { fail "the package lacks $binary"; continue; }
  if readelf -d "$binary" | grep -qE 'RUNPATH|RPATH'; then fail "$binary has a RUNPATH"; fi
  if readelf -S "$binary" | grep -qE '\.debug_|\.symtab'; then fail "$binary is not stripped"; fi
done

for file in usr/share/applications/calendarx.desktop \
  usr/share/icons/hicolor/scalable/apps/calendarx.svg usr/share/man/man1/calendarx.1.gz \
  usr/share/bash-completion/completions/calendarx usr/share/doc/calendarx/copyright \
  usr/share/doc/calendarx/changelog.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2>/dev/null)
if [ -z "$metainfo" ]; then
  fail "the package lacks the AppStream metainfo"
else
  appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli: $(cat "$work/appstream.log")"
fi
desktop-file-validate "$root/usr/share/applications/calendarx.desktop" ||
  fail "desktop-file-validate refused the entry"
MANWIDTH=80 man -l "$root/usr/share/man/man1/calendarx.1.gz" 2>/dev/null | grep -q 'calendarx - ' ||
  fail "man cannot show the packaged page"
bash -c 'source "$1" && complete -p calendarx' _ "$root/usr/share/bash-completion/completions/calendarx" \
  >/dev/null || fail "the packaged completion does not complete calendarx"

# Debian's own checks: no error and no warning (lintian comes with scripts/setup.sh --tests).
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
  grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian finds errors or warnings in the package"
else
  fail "lintian is not installed (scripts/setup.sh --tests installs it)"
fi

# A system with nothing installed: apt must find every dependency (skipped without apt lists).
if apt-cache show libqt6core6 >/dev/null 2>&1; then
  : >"$work/status"
  apt-get install -s -o Dir::State::status="$work/status" --no-install-recommends "$deb" \
    >"$work/apt.log" 2>&1 || fail "apt cannot install the package: $(tail -5 "$work/apt.log")"
  grep -q '^Inst calendarx ' "$work/apt.log" || fail "apt does not install calendarx: $(tail -5 "$work/apt.log")"
fi
exit $status

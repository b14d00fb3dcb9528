#!/usr/bin/env bash
# Brings translations/calendarx_*.ts up to date with the texts marked in the sources (tr(),
# QT_TRANSLATE_NOOP). Edit the translations in the .ts files (or Qt Linguist) afterwards.
#   --check  changes nothing; fails when a .ts file is not up to date with the sources, when a
#            text has no translation, when a text is marked in Japanese alone instead of English,
#            or when the sources raise a Japanese text that is not marked at all.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
sources=(app cli calendar core days drawing exports output readers platform)
update() { "$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "$@"; }
if [ "${1:-}" != --check ]; then
  update translations/calendarx_*.ts
  exit 0
fi

status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ts in translations/calendarx_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  update "$copy"
  if ! cmp -s "$ts" "$copy"; then
    echo "$ts is not up to date with the sources (run scripts/update-translations.sh):"
    diff "$ts" "$copy" | head -40 || true
    status=1
  fi
  # Each message whole: its source, then its translation.
  untranslated=$(perl -0777 -ne 'while (/<message>(.*?)<\/message>/sg) {
      my $m = $1; my ($source) = $m =~ /<source>(.*?)<\/source>/s;
      print "  $source\n" if $m =~ /<translation(?: type="[^"]*")?\/>|<translation[^>]*><\/translation>|type="(?:unfinished|vanished|obsolete)"/ }' "$copy")
  if [ -n "$untranslated" ]; then
    echo "$ts: texts with no translation:"
    echo "$untranslated"
    status=1
  fi
  japanese_only=$(perl -CSD -0777 -ne 'while (/<source>(.*?)<\/source>/sg) {
      my $s = $1; print "  $s\n" if $s =~ /[\p{Han}\p{Hiragana}\p{Katakana}]/ && $s !~ /[A-Za-z]{2}/ }' "$copy")
  if [ -n "$japanese_only" ]; then
    echo "$ts: texts marked in Japanese, with no English form:"
    echo "$japanese_only"
    status=1
  fi
done
# What the sources raise is marked; the calendar's own "'%s' は整数ではありません" is the same in
# every language.
unmarked=$(grep -rPzo --include='*.cpp' --include='*.h' \
  'throw\s[^;]*?"[^"\n]*[\p{Han}\p{Hiragana}\p{Katakana}][^"\n]*"' "${sources[@]}" |
  tr '\0' '\n' | grep -v 'は整数ではありません' || true)
if [ -n "$unmarked" ]; then
  echo "Japanese texts raised with no English form:"
  echo "$unmarked"
  status=1
fi
exit $status

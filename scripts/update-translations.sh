#!/usr/bin/env bash
# Brings translations/calendarx_*.ts up to date with the texts marked in the sources (tr(),
# QT_TRANSLATE_NOOP). Edit the translations in the .ts files (or Qt Linguist) afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -silent -locations none -no-obsolete app cli calendar core output readers platform \
  -ts translations/calendarx_*.ts

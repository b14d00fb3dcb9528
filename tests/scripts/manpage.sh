#!/usr/bin/env bash
# The manual page: groff reads it without a warning, and man shows every option of --help in
# 80 columns.   manpage.sh MANPAGE PROGRAM
set -uo pipefail
page=$1
program=$2
status=0
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then echo "groff: $warnings"; status=1; fi
shown=$(MANWIDTH=80 MAN_KEEP_FORMATTING=0 man -l "$page" 2>&1 | col -b)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT EXAMPLES "SEE ALSO"; do
  grep -qx "$section" <<<"$shown" || { echo "no section $section"; status=1; }
done
grep -q '^       calendarx - ' <<<"$shown" || { echo "no NAME line"; status=1; }
for option in $("$program" --help | grep -oE '^  (-h, )?--[a-z[\]-]+( [A-Z]+)?' | sed 's/^  //'); do
  grep -qF -- "$option" <<<"$shown" || { echo "the page lacks $option"; status=1; }
done
too_wide=$(awk 'length($0) > 80' <<<"$shown")
[ -z "$too_wide" ] || { echo "wider than 80 columns: $too_wide"; status=1; }
exit $status

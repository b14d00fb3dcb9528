#!/usr/bin/env bash
# The bash completion as bash runs it, with bash-completion loaded and without it:
#   completion.sh COMPLETION_SCRIPT PROGRAM
set -uo pipefail
script=$1
program=$2
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && mkdir pictures && touch a.png b.txt c.jpg d.pdf

# The completions of the last word, sorted, one a line.
completions() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _calendarx
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

expect() { # expected (lines) then the words
  local expected=$1 got
  shift
  got=$(completions "$@")
  if [ "$got" != "$expected" ]; then
    echo "$mode: '$*' completes to [${got//$'\n'/ }], not [${expected//$'\n'/ }]"
    status=1
  fi
}

expect_among() { # a completion that must be offered, then the words
  local wanted=$1
  shift
  if ! completions "$@" | grep -qxF -- "$wanted"; then
    echo "$mode: '$*' does not offer $wanted"
    status=1
  fi
}

run_cases() {
  expect $'--text\n--text-encoding\n--text-font' calendarx --te
  expect $'--no-lines' calendarx --no-l
  expect $'A1\nA2\nA3\nA4\nA5' calendarx --paper A
  expect $'shift-jis\nshift_jis\nsjis' calendarx --pdf x.pdf --text-encoding s
  expect $'landscape' calendarx --orientation = l
  expect $'auto\nlandscape\nportrait' calendarx --orientation =
  expect '' calendarx --count ''
  expect 'MS\ Mincho' calendarx --font 'MS M'
  expect_among a.png calendarx --png ''
  expect_among pictures calendarx --underlay ''
  expect_among c.jpg calendarx --underlay ''
  expect_among b.txt calendarx --text ''
  # Every option of --help.
  local option
  for option in $("$program" --help | grep -oE '^  (-h, )?--[a-z[\]-]+' | grep -oE -- '--[a-z[\]-]+|-h'); do
    case $option in
      --\[no-\]*) expect_among "--${option#--\[no-\]}" calendarx - ; expect_among "--no-${option#--\[no-\]}" calendarx - ;;
      *) expect_among "$option" calendarx - ;;
    esac
  done
}

mode=plain
(
  # shellcheck disable=SC1090
  source "$script"
  run_cases
  exit $status
) || status=1

if [ -f /usr/share/bash-completion/bash_completion ]; then
  mode=bash-completion
  (
    # shellcheck disable=SC1091
    source /usr/share/bash-completion/bash_completion
    # shellcheck disable=SC1090
    source "$script"
    run_cases
    # With bash-completion, the file options offer their kind of file and folders.
    expect $'a.png\npictures' calendarx --png ''
    exit $status
  ) || status=1
fi
exit $status

#!/usr/bin/env bash
# Measures Qt's code page 932 converter and writes the table the core converts with
# (core/Cp932Table.cpp). Run it when Qt's converter changes; the tests compare the two.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -fPIC scripts/cp932/MakeCp932Table.cpp $(pkg-config --cflags --libs Qt6Core) \
  -o "$work/make-table"
"$work/make-table" core/Cp932Table.cpp

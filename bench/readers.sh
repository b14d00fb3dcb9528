#!/usr/bin/env bash
# Prints the reader figures: for each file of bench/MakeReaderFiles.cpp and of tests/data/hostile
# (and a device, and a bitmap header of random bytes), the result, the time and the memory of one reading in a process
# of its own; the 6000 x 4000 photo against djpeg (libjpeg-turbo-progs; best of 5); and the EMF
# against the WMF of the same drawing (best of 5). Run after scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
files=build/reader-files
build/bench/make_reader_files "$files"
ln -sf /dev/zero "$files/zero.bmp"
{ printf 'BM'; head -c 200 /dev/urandom; } >"$files/random-header.bmp"
cp tests/data/hostile/*.{bmp,ico,wmf} "$files/"
export QT_QPA_PLATFORM=offscreen

printf '%-30s %9s  %s\n' file bytes 'time, memory added by the reading, result'
for f in "$files"/*; do
  printf '%-30s %9s  ' "$(basename "$f")" "$(stat -L -c %s "$f" 2>/dev/null || echo -)"
  build/bench/read_picture "$f" 2>/dev/null
done

best() { # the best of 5 runs of a command, in seconds
  local best=999
  for _ in 1 2 3 4 5; do
    local s e t
    s=$(date +%s.%N); "$@" >/dev/null 2>&1; e=$(date +%s.%N)
    t=$(echo "$e - $s" | bc -l)
    best=$(echo "if ($t < $best) $t else $best" | bc -l)
  done
  printf '%.3f' "$best"
}
photo="$files/photo-6000x4000.jpg"
echo
echo "photo 6000 x 4000: read_picture $(best build/bench/read_picture "$photo") s"
if command -v djpeg >/dev/null; then
  echo "photo 6000 x 4000: djpeg        $(best djpeg -outfile /dev/null "$photo") s"
fi
echo "same drawing: EMF $(best build/bench/read_picture "$files/twin.emf") s, WMF $(best build/bench/read_picture "$files/twin.wmf") s"

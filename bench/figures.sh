#!/usr/bin/env bash
# Whole-process figures of the exports: time (hyperfine, mean), peak memory and file size, side
# by side with another build of the program (REF=path/to/calendarx, for "before") and with
# pcal + Ghostscript where they are installed (Debian's pcal and ghostscript; not needed
# otherwise). Prints a Markdown table. RUNS sets hyperfine's runs (default 20). The photo runs use
# the 6000 x 4000 JPEG of bench/MakeReaderFiles.cpp (build/bench/make_reader_files).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${PROGRAM:-build/app/calendarx}
runs=${RUNS:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bench/make_reader_files "$work/files" >/dev/null
photo="$work/files/photo-6000x4000.jpg"

largest="--count 144 --day-w 10 --day-h 10 --gap-w 10 --gap-h 10 --row-b 12 --col-b 12 --font-size 24"
runs_table=(
  "year on A4|--start-year 2027 --count 12 --pdf OUT.pdf|pcal -w 2027 | ps2pdf - OUT.pdf"
  "wall calendar, 12 pages|--start-year 2027 --row-b 1 --col-b 1 --row-c 3 --col-c 4 --count 12 --pdf-pages --pdf OUT.pdf|pcal 1 2027 12 | ps2pdf - OUT.pdf"
  "A3, two years, 1200 dpi|--start-year 2027 --count 24 --col-c 2 --paper A3 --dpi 1200 --pdf OUT.pdf|"
  "largest layout --info|$largest --info|"
  "largest layout --png|$largest --png OUT.png|"
  "designed wall calendar, 12 pages|--design wall --style japanese --start-year 2027 --count 12 --pdf OUT.pdf|pcal 1 2027 12 | ps2pdf - OUT.pdf"
  "designed wall with the almanac, 12 pages|--design wall --style japanese --almanac rokuyo,lunar,sekki,moon --start-year 2027 --count 12 --pdf OUT.pdf|pcal 1 2027 12 | ps2pdf - OUT.pdf"
  "designed year on A1|--design year --paper A1 --start-year 2027 --pdf OUT.pdf|"
  "designed wall, 12 photos of 4000 x 3000|--design wall --photos PHOTOS --start-year 2027 --pdf OUT.pdf|"
  "designed wall page --png at 300 dpi|--design wall --start-year 2027 --count 1 --dpi 300 --png OUT.png|"
  "photo 6000 x 4000 under the year --png|--underlay $photo --png OUT.png|"
  "photo 6000 x 4000 under the year --svg|--underlay $photo --svg OUT.svg|"
  "144 months --png (4 x 3 pages, 3 x 4 sheet)|--start-year 2027 --count 144 --row-b 4 --col-b 3 --row-c 3 --col-c 4 --png OUT.png|pcal -w 1 2027 144 | gs -q -sDEVICE=png16m -r100 -o OUT%d.png -"
)

# mean seconds, peak KB, bytes written
measure() {
  local name=$1 command=$2 out=$3
  hyperfine -N --warmup 2 --runs "$runs" --export-json "$work/$name.json" "$command" >/dev/null 2>&1
  local mean
  mean=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['results'][0]['mean'])" "$work/$name.json")
  /usr/bin/time -o "$work/peak" -f '%M' sh -c "$command" >/dev/null 2>&1
  local peak
  peak=$(tail -1 "$work/peak")
  local bytes=0
  for f in "$out"*; do [ -f "$f" ] && bytes=$((bytes + $(stat -c %s "$f"))); done
  rm -f "$out"*
  printf '%.0f ms, %s MB, %s KB' "$(python3 -c "print($mean*1000)")" "$((peak / 1024))" "$((bytes / 1024))"
}

echo "| run | now | before (REF) | pcal + Ghostscript |"
echo "|---|---|---|---|"
# The photos of the designed wall (bench/MakeDesignPhotos.cpp).
photos="$work/photos"
"$(dirname "$program")/../bench/make_design_photos" "$photos" 2>/dev/null
for entry in "${runs_table[@]}"; do
  IFS='|' read -r title options peer <<<"$entry"
  options=${options//PHOTOS/$photos}
  out="$work/out"
  now=$(measure now "$program ${options//OUT/$out}" "$out")
  before="–"
  if [ -n "${REF:-}" ]; then
    before=$(measure ref "$REF ${options//OUT/$out}" "$out")
  fi
  theirs="–"
  if [ -n "$peer" ] && command -v pcal >/dev/null && command -v gs >/dev/null; then
    theirs=$(measure peer "sh -c '${peer//OUT/$out}'" "$out")
  fi
  echo "| $title | $now | $before | $theirs |"
done

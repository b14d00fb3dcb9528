#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/, writes the seed corpus (the seed generator's files and the real and hostile
# picture files of tests/data: pictures/, metafiles/, hostile/), and runs each target for SECONDS (default 60), all at once, one process
# each, on inputs up to 1 MB. A crash, a unit over 5 s or over 1 GB is a finding: it goes to
# build-fuzz/artifacts/<target>/ (kept between runs; the summary counts this run's) and fails the
# run. Each log goes to build-fuzz/logs/<target>.log; the corpus grows in build-fuzz/corpus/.
# CI runs it for 30 s, so a seed that is slow or crashes fails CI; CALENDARX_WERROR=ON (as in CI)
# makes clang's warnings errors.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
CALENDARX_EXTRA_PACKAGES="clang-14 libclang-rt-14-dev" scripts/setup.sh

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_jpeg fuzz_gif fuzz_bmp_ico fuzz_emf fuzz_wmf fuzz_intconv
  fuzz_days fuzz_options)
jobs=${FUZZ_BUILD_JOBS:-${CALENDARX_JOBS:-6}}
build=build-fuzz
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DCALENDARX_FUZZ=ON -DCALENDARX_TESTS=OFF -DCALENDARX_BENCH=OFF \
  -DCALENDARX_WERROR="${CALENDARX_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$jobs" --target make_fuzz_seeds "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
"$build/fuzz/make_fuzz_seeds" "$build/seeds"
for pair in jpg:fuzz_jpeg gif:fuzz_gif bmp:fuzz_bmp_ico ico:fuzz_bmp_ico emf:fuzz_emf wmf:fuzz_wmf; do
  for f in tests/data/{pictures,metafiles,hostile}/*."${pair%%:*}"; do
    [ -e "$f" ] && cp "$f" "$build/seeds/${pair#*:}/"
  done
done
# The days files of the tests, and command lines of the README, one argument after each NUL.
mkdir -p "$build/seeds/fuzz_days" "$build/seeds/fuzz_options"
cp tests/data/days/* "$build/seeds/fuzz_days/"
printf '%s\0' --start-year 2027 --count 12 --pdf y.pdf --paper A3 >"$build/seeds/fuzz_options/year"
printf '%s\0' --style japanese --today=2027-01-14 --week-start monday --year-title both 4 2027 \
  >"$build/seeds/fuzz_options/style"
printf '%s\0' --underlay photo.jpg --underlay-fit cover --png - --days a.csv --list-holidays \
  >"$build/seeds/fuzz_options/picture"

rm -rf "$build/logs"
mkdir -p "$build/logs"
start="$build/logs/.start"
touch "$start"
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 \
    -malloc_limit_mb=1024 -max_len=1048576 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t/" \
    "$build/corpus/$t" "$build/seeds/$t" >"$build/logs/$t.log" 2>&1 &
done
status=0
wait || status=$?

printf '%-14s %12s %8s %8s %s\n' target executions cov ft findings
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | awk '{print $2}')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | awk '{print $2}')
  findings=$(find "$build/artifacts/$t" -type f -newer "$start" | wc -l)
  printf '%-14s %12s %8s %8s %s\n' "$t" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$findings"
  [ "$findings" -eq 0 ] || status=1
done
exit $status

#!/usr/bin/env bash
# Builds everything (the program, its Qt part, the tests, the benchmarks) with GCC's link-time
# optimisation in build-odr/, where the linker compares the definitions that the files it joins
# give each type: two different types of one name, which an ordinary build links silently and
# whose code then runs on each other's objects, fail the build (-Werror=odr), as do two
# declarations of one symbol with different types. At -O0 and without debug information, as
# the comparison needs neither. A probe of two files that define one type differently must fail
# first, so that the check cannot pass by checking nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
# The comparison is GCC's (-Wodr).
compiler=g++
flags="-O0 -Werror=odr -Werror=lto-type-mismatch"
jobs="${CALENDARX_JOBS:-$(nproc)}"

probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
cat >"$probe/a.cpp" <<'END'
struct TProbe { int A; };
int First(TProbe* p) { return p->A; }
END
cat >"$probe/b.cpp" <<'END'
struct TProbe { double B; };
int Second(TProbe* p) { return int(p->B); }
int main() { return 0; }
END
# shellcheck disable=SC2086
if "$compiler" -flto=auto $flags "$probe/a.cpp" "$probe/b.cpp" -o "$probe/probe" 2>"$probe/said"
then
  echo "check-odr: the compiler let two definitions of one type through; it checks nothing" >&2
  exit 1
fi
grep -q 'violates the C++ One Definition Rule' "$probe/said" ||
  { cat "$probe/said" >&2; echo "check-odr: the probe failed otherwise than expected" >&2; exit 1; }

cmake -S . -B build-odr -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  -DCALENDARX_TESTS=ON -DCALENDARX_BENCH=ON -DCALENDARX_WERROR="${CALENDARX_WERROR:-OFF}" >/dev/null
cmake --build build-odr -j "$jobs"
echo "check-odr: no type has two definitions"

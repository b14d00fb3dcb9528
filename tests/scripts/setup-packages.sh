#!/usr/bin/env bash
# What scripts/run.sh installs is what building and running need; the test tools come only with
# scripts/test.sh. Usage: setup-packages.sh SOURCE_DIR
set -euo pipefail
setup="$1/scripts/setup.sh"
status=0
run=$("$setup" --print)
with_tests=$("$setup" --print --tests)
for tool in libgtest-dev libbenchmark-dev hyperfine clang-14 libclang-rt-14-dev poppler-utils xvfb; do
  if grep -qx "$tool" <<<"$run"; then echo "run.sh installs the test tool $tool"; status=1; fi
done
for needed in qt6-base-dev cmake g++ fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core; do
  grep -qx "$needed" <<<"$run" || { echo "run.sh does not install $needed"; status=1; }
done
for tool in libgtest-dev libbenchmark-dev hyperfine poppler-utils xvfb appstream dpkg-dev; do
  grep -qx "$tool" <<<"$with_tests" || { echo "test.sh does not install $tool"; status=1; }
done
# run.sh builds the program alone; test.sh everything.
grep -q -- '--target calendarx' "$1/scripts/run.sh" || { echo "run.sh builds more than the program"; status=1; }
grep -q 'setup.sh$' "$1/scripts/run.sh" || { echo "run.sh does not call the plain set-up"; status=1; }
grep -q 'setup.sh --tests' "$1/scripts/test.sh" || { echo "test.sh lacks the test tools"; status=1; }
exit $status

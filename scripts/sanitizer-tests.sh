#!/usr/bin/env bash
# The record-file, salvage and CSV tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (build option ROUNDLEDGER_SANITIZE), in a build
# folder of their own:
#   scripts/sanitizer-tests.sh [BUILD_DIR]     (default build-sanitize)
# Any sanitizer report fails the run. Leak reports are off: Qt and fontconfig,
# which the report test loads, keep caches until exit.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
cmake -S . -B "$build" -G Ninja -DROUNDLEDGER_SANITIZE=ON >/dev/null
cmake --build "$build" --target recordfile_tests records_tests tools_tests rlg
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
for tests in recordfile_tests records_tests tools_tests; do
  "$build/tests/$tests" --gtest_brief=1
done

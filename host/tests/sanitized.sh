#!/usr/bin/env bash
# Builds the host tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# a build of their own and runs them once: any report ends the run and fails
# the test. Only the host-tests target is built, at -j2, so the first run takes
# a few minutes and later ones only rebuild what changed.
# Usage: sanitized.sh source-folder build-folder
set -eu
source=$1 build=$2

cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLOOMWELL_SANITIZE=ON \
  ${CXX:+-DCMAKE_CXX_COMPILER="$CXX"} >/dev/null
cmake --build "$build" --target host-tests -j2 >/dev/null

export ASAN_OPTIONS=abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$(realpath "$(dirname "$0")/lsan.supp"):print_suppressions=0
# The dialog and screen-capture tests skip themselves here: they run only on a
# display of their own (dialogs.sh, capture.sh).
exec "$build/host-tests" --gtest_brief=1

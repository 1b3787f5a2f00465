#!/usr/bin/env bash
# Runs the screen-capture tests of host-tests against real X servers: one of
# depth 24 with a known root colour, one of depth 16. Usage: capture.sh path/to/host-tests
set -u
tests=$(realpath "$1")
. "$(dirname "$0")/xvfb.sh"

start_display
# xsetroot's plain colour does not always show on this Xvfb; a tiled background picture does.
display -window root -size 64x64 xc:'#a1b2c3' 2>/dev/null
check "capture on a 24-bit screen" env LOOMWELL_CAPTURE_ROOT=a1b2c3 "$tests" --gtest_filter='Capture.*'

start_display 640x480x16
check "capture on a 16-bit screen" env LOOMWELL_CAPTURE_SHALLOW=1 "$tests" --gtest_filter='Capture.*'
report_checks

#!/usr/bin/env bash
# The editor tests marked engine-sensitive and the desktop flows, in the real
# program: loomwell-automation driven by WebKitWebDriver on a private X display
# with a window manager. Each program gets a session bus and a home of its own.
# Usage: page-webkit.sh path/to/loomwell-automation path/to/built/web
set -u
program=$(realpath "$1")
export LOOMWELL_WEB_BUILD=$(realpath "$2")
. "$(dirname "$0")/xvfb.sh"

start_desktop

# Only the test files written on the two-engine layer have tests for this engine.
cd "$(dirname "$0")/../../web"
mapfile -t files < <(grep -l "from './driver/engines.mjs'" ${LOOMWELL_WEBKIT_FILES:-e2e/*.test.mjs})
LOOMWELL_ENGINES=webkit LOOMWELL_AUTOMATION_PROGRAM=$program \
  node --test --test-reporter=spec --test-concurrency=1 --test-name-pattern='\[webkit\]' "${files[@]}"

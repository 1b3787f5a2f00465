#!/usr/bin/env bash
# The private origin's localStorage and IndexedDB outlive the program: the test
# program's storage page stores both in one run and finds them in the next.
# Usage: program-storage.sh path/to/loomwell-test-pages
set -u
program=$(realpath "$1")
. "$(dirname "$0")/xvfb.sh"

start_desktop

# run_storage_page title: run the program on the storage page until it shows
# `title`, then close it as the person would; fails unless it got there and
# ended, its web engine too: that writes the storage out after the program has
# gone, and the next run must not start before.
run_storage_page() {
  dbus-run-session -- "$program" >>"$work/out" 2>&1 &
  local pid=$! tree
  open_test_page storage.html && wait_for 10 window_named "$1" &&
    tree=$(process_tree "$(pgrep -P "$pid" -f "^$program")") && close_window "$1" && none_running 30 "$pid" $tree
}

check "first run stores both" run_storage_page 'storage: stored'
check "second run finds both" run_storage_page 'storage: found item kept and record kept'
check "storage lives in the application data folder" test -d "$XDG_DATA_HOME/org.loomwell.Loomwell/webview"
XDG_DATA_HOME=$work/other-data check "another data folder starts empty" run_storage_page 'storage: stored'
report_checks

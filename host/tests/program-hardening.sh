#!/usr/bin/env bash
# The guide opens in the default browser, and what a careless or hostile page
# tries in the real program under Xvfb gets it nowhere: calls to one file land in the order they were sent, a large save leaves other calls
# answered, a download link writes nothing, and a frame of another origin gets
# no hearing. Usage: program-hardening.sh path/to/loomwell-test-pages
set -u
program=$(realpath "$1")
. "$(dirname "$0")/xvfb.sh"

start_desktop
use_gtk_chooser

use_stand_in_browser

make_site_folder
target=$site/Order.loomwell
touch "$work/before"

dbus-run-session -- "$program" >"$work/out" 2>&1 &
pid=$!
check "hardening page opens" open_test_page hardening.html
check "the guide opens in the default browser" wait_for 20 grep -qs 'Start-Here.html$' "$opened"
check "GTK's Save dialog opens and takes the name" answer_save_dialog "$site/Order"

written='hardening: answered app_info, save ok; wrote ok then ok'
check "a call sent behind a 64 MB save is answered first" wait_for 60 window_named "$written"
check "the write sent last is the one that stays" test "$(cat "$target")" = n

focus_window "$written" && xdotool key Return
check "the page has tried its download and its frame" wait_for 20 bash -c "grep -q '^frame tried' '$target' 2>/dev/null"
check "the frame's call did not reach the window title" window_named "$written"
# The web view's own storage is all that may appear under the home folder.
check "the download wrote nothing" test -z "$(find "$work" -newer "$work/before" -type f \
  ! -path "$work/data/*" ! -path "$work/cache/*" ! -path "$work/config/*" ! -path "$site/*" \
  ! -name out ! -name display ! -name opened)"

close_window "$written"
check "program ends" wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
report_checks

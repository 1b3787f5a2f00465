#!/usr/bin/env bash
# Saving from a page in the real program under Xvfb: the bridge's Save picker
# answered in GTK's own chooser by typing, two saves through one handle, and a
# write to a file nobody chose. Usage: program-save.sh path/to/loomwell-test-pages
set -u
program=$(realpath "$1")
. "$(dirname "$0")/xvfb.sh"

start_desktop
use_gtk_chooser

make_site_folder
target=$site/Shop.loomwell
other=$site/other.txt
printf 'untouched' >"$other"

# content_is path text: the file holds exactly this text.
content_is() { [ "$(cat "$1" 2>/dev/null)" = "$2" ]; }

dbus-run-session -- "$program" >"$work/out" 2>&1 &
pid=$!
check "save page opens" open_test_page "save.html?other=$other"

# The person types a name without its extension; the page writes through the handle.
check "GTK's Save dialog opens and takes the name" answer_save_dialog "$site/Shop"
check "page saved once" wait_for 10 window_named 'save: saved once'
check "bytes landed in the chosen file" content_is "$target" 'the first save, the longer one'
check "no temporary file left" test ! -e "$site/.Shop.loomwell.loomwell-writing"
first_inode=$(stat -c %i "$target")

# The same handle saves again: the new file takes the old one's place whole.
focus_window 'save: saved once' && xdotool key Return
check "page saved twice" wait_for 10 window_named 'save: saved twice'
check "second save replaced the file" content_is "$target" 'the second save'
check "replaced by renaming a new file over it" test "$(stat -c %i "$target")" != "$first_inode"
check "no temporary file left after the second save" test ! -e "$site/.Shop.loomwell.loomwell-writing"

# A write to a path the person never chose is refused and writes nothing.
focus_window 'save: saved twice' && xdotool key Return
check "write to an unchosen file refused" wait_for 10 window_named 'save: refused: That file was not chosen in Loomwell.'
check "unchosen file untouched" content_is "$other" 'untouched'
check "nothing else written" test "$(ls -A "$site" | tr '\n' ' ')" = "Shop.loomwell other.txt "

close_window 'save: refused: That file was not chosen in Loomwell.'
check "program ends" wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
report_checks

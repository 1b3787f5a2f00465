#!/usr/bin/env bash
# The editor's project files in the real program under Xvfb: Ctrl+S asks through GTK's
# dialog and writes, a second Ctrl+S after a change writes without asking, closing with
# unsaved changes asks first, and after kill -9 the next start offers the work back as its file's.
# Usage: program-project.sh path/to/loomwell
set -u
program=$(realpath "$1")
. "$(dirname "$0")/xvfb.sh"

start_desktop
use_gtk_chooser

make_site_folder
shots=${LOOMWELL_SCREENSHOTS:-}
shot() { [ -n "$shots" ] && import -window root "$shots/$1.png"; return 0; }

# start [file]: run the program (with a project file to open) in the background; pid in $pid.
start() {
  dbus-run-session -- "$program" "$@" >>"$work/out" 2>&1 &
  pid=$!
}
# json_has file expression: the project file's JSON makes the Python expression true (doc = the JSON).
json_has() { python3 -c "import json,sys; doc=json.load(open(sys.argv[1])); sys.exit(0 if ($2) else 1)" "$1"; }
ended() { wait_for 20 bash -c "! kill -0 $pid 2>/dev/null"; }

# change_in name: as a person would, close the start gallery a fresh start shows (Escape),
# click the top of the page to select what is there and copy it with Ctrl+D, until the
# title of the project called name gains its unsaved star.
change_in() {
  local tries
  for tries in 1 2 3 4; do
    focus_window "$1 - Loomwell 2027" || return 1
    xdotool key Escape
    eval "$(xdotool search --onlyvisible --name "^$1 - Loomwell 2027\$" getwindowgeometry --shell | head -n 7)"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 200)) click 1
    sleep 0.5
    xdotool key ctrl+d
    wait_for 5 window_named "\\*$1 - Loomwell 2027" && return 0
  done
  return 1
}

# press_until title key...: press the keys in the editor until a window with this title shows.
# The window may show before the page runs (the host's fallback on a slow machine), and keys
# pressed then are lost; Save and Open pressed twice ask only once.
press_until() {
  local title=$1 tries
  shift
  for tries in 1 2 3 4 5 6 7 8; do
    focus_window 'Loomwell 2027' && xdotool key "$@"
    wait_for 10 window_named "$title" && return 0
  done
  return 1
}

# save_new name: on a fresh start, save the new document as name (the page then surely runs).
save_new() {
  press_until 'Save File' ctrl+s && answer_save_dialog "$site/$1" && wait_for 30 window_named "$1 - Loomwell 2027"
}

# pages_differ a b: the two project files hold different pages.
pages_differ() {
  python3 -c "import json,sys; a,b=(json.load(open(p))['site']['pages'] for p in sys.argv[1:]); sys.exit(0 if a != b else 1)" "$1" "$2"
}

# restore_after_kill shot name: kill the program, start it again and take "Restore" (it has the
# focus in "Welcome back"); the restored work comes back as the project file name, unsaved.
restore_after_kill() {
  # The program itself dies, not the session bus wrapper around it.
  kill -9 "$(pgrep -P "$pid" -x loomwell)"
  ended || return 1
  start
  wait_for 30 window_named 'Loomwell 2027' || return 1
  # "Welcome back" may come a while after the window (long on a busy machine); Return once it
  # is there takes "Restore", and does nothing before or after.
  local n
  for n in $(seq 15); do
    sleep 2
    [ "$n" = 2 ] && shot "$1"
    focus_window 'Loomwell 2027' && xdotool key Return
    window_named "\\*$2 - Loomwell 2027" && return 0
  done
  return 1
}

# 1. A new document: Ctrl+S opens GTK's Save dialog, the file is written, the title names it.
start
check "program starts" wait_for 30 window_named 'Loomwell 2027'
check "Ctrl+S opens the Save dialog" press_until 'Save File' ctrl+s
check "the file is chosen in GTK's dialog" answer_save_dialog "$site/Corner Shop"
check "title shows the file's name" wait_for 20 window_named 'Corner Shop - Loomwell 2027'
check "project file written" json_has "$site/Corner Shop.loomwell" "doc['edition'] == 2027 and 'site' in doc"
cp "$site/Corner Shop.loomwell" "$work/first-save.json"

# 2. A change puts the star in the title; a second Ctrl+S writes without a dialog.
check "a change stars the title" change_in 'Corner Shop'
focus_window '\*Corner Shop - Loomwell 2027' && xdotool key ctrl+s
check "second save writes without asking" wait_for 20 window_named 'Corner Shop - Loomwell 2027'
check "no Save dialog the second time" bash -c "! xdotool search --onlyvisible --name '^Save File\$' >/dev/null 2>&1"
check "the change is in the file" pages_differ "$site/Corner Shop.loomwell" "$work/first-save.json"
cp "$site/Corner Shop.loomwell" "$work/second-save.json"

# 3. Closing with unsaved changes asks; "Don't Save" closes and leaves the file alone.
check "unsaved again" change_in 'Corner Shop'
close_window '*Corner Shop - Loomwell 2027'
sleep 2
shot close-question
check "the window stays while the question is open" window_named '\*Corner Shop - Loomwell 2027'
# The dialog focuses Cancel first; "Don't Save" is the button before it.
focus_window '\*Corner Shop - Loomwell 2027' && xdotool keydown Shift_L key Tab keyup Shift_L key Return
check "Don't Save closes the program" ended
check "Don't Save left the file as saved" cmp -s "$site/Corner Shop.loomwell" "$work/second-save.json"

# 4. A change, then kill -9: the next start offers "Welcome back"; Restore brings the work back
# as the file it was of, starred, and Ctrl+S writes over that file without asking.
start
check "a new document is saved" save_new Before
cp "$site/Before.loomwell" "$work/before.json"
check "changed after saving" change_in 'Before'
# The backup is written 600 ms after the change; give the storage a moment to reach the disk.
sleep 3
check "after kill -9 the restored work is the file's, starred" restore_after_kill welcome-back Before
focus_window '\*Before - Loomwell 2027' && xdotool key ctrl+s
check "Ctrl+S writes the restored work" wait_for 20 window_named 'Before - Loomwell 2027'
check "no Save dialog for the restored file" bash -c "! xdotool search --onlyvisible --name '^Save File\$' >/dev/null 2>&1"
check "the file holds the restored change" pages_differ "$site/Before.loomwell" "$work/before.json"
check "no second file beside it" test "$(ls "$site")" = "$(printf 'Before.loomwell\nCorner Shop.loomwell')"
close_window 'Before - Loomwell 2027'
check "program ends after restoring" ended

report_checks

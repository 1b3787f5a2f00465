#!/usr/bin/env bash
# Whole colour picks in the real program under Xvfb: the picker window covers
# the screen, a click on a known colour hands it to the page, Escape and closing
# the picker window hand back null. Usage: program-pipette.sh path/to/loomwell-test-pages
set -u
program=$(realpath "$1")
. "$(dirname "$0")/xvfb.sh"

start_desktop
# xsetroot's plain colour does not always show on this Xvfb; a tiled background picture does.
display -window root -size 64x64 xc:'#a1b2c3' 2>/dev/null

picker='Loomwell pipette'

# start_pick title: press Enter in the page titled so; the picker window shows.
start_pick() { focus_window "$1" && xdotool key Return && wait_for 40 window_named "$picker"; }

# covers_screen: the picker window sits at 0,0 and is exactly 1920 × 1080.
covers_screen() {
  local geometry
  geometry=$(xdotool search --onlyvisible --name "^$picker\$" getwindowgeometry --shell 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ')
  [ "$geometry" = "X=0 Y=0 WIDTH=1920 HEIGHT=1080 " ]
}

# picked title: the page shows this answer, the picker is gone and the main window has the keyboard.
picked() {
  wait_for 30 window_named "$1" && wait_for 10 bash -c "! xdotool search --onlyvisible --name '^$picker\$' >/dev/null 2>&1" &&
    wait_for 10 bash -c "[ \"\$(xdotool getactivewindow getwindowname 2>/dev/null)\" = '$1' ]"
}

# opens_pipette_page: type the page's address on the start page; a busy
# machine may drop keys typed while the window is still coming up, so the
# address field is emptied first and the caller tries again.
opens_pipette_page() {
  wait_for 20 window_named 'Loomwell test pages' && focus_window 'Loomwell test pages' && xdotool key ctrl+a BackSpace &&
    open_test_page pipette.html && wait_for 15 window_named 'pipette: ready'
}

dbus-run-session -- "$program" >"$work/out" 2>&1 &
pid=$!
check "pipette page opens" wait_for 90 opens_pipette_page

# A spot of bare root window beside the main window, and the main window's middle.
eval "$(xdotool search --onlyvisible --name '^pipette: ready$' getwindowgeometry --shell)" || exit 1
if [ $((X + WIDTH)) -lt 1900 ]; then root_x=1910; else root_x=5; fi
root_y=1070
page_x=$((X + WIDTH / 2)) page_y=$((Y + HEIGHT / 2))

check "first pick shows the picker" start_pick 'pipette: ready'
check "picker covers the screen" covers_screen
xdotool mousemove "$root_x" "$root_y"
sleep 0.3
if [ -n "${LOOMWELL_SCREENSHOTS:-}" ]; then
  xdotool mousemove "$page_x" "$((Y + 40))" && sleep 0.5 && import -window root "$LOOMWELL_SCREENSHOTS/picker.png"
  xdotool mousemove "$root_x" "$root_y" && sleep 0.3
fi
xdotool click 1
check "a click on the root hands its colour to the page" picked 'pipette 1: #a1b2c3'

check "second pick shows the picker" start_pick 'pipette 1: #a1b2c3'
xdotool mousemove "$page_x" "$page_y" && sleep 0.3 && xdotool click 1
check "a click on the page hands its colour to the page" picked 'pipette 2: #2e8b57'

check "third pick shows the picker" start_pick 'pipette 2: #2e8b57'
xdotool key Escape
check "Escape hands back null" picked 'pipette 3: null'

check "fourth pick shows the picker" start_pick 'pipette 3: null'
close_window "$picker"
check "closing the picker window hands back null" picked 'pipette 4: null'

close_window 'pipette 4: null'
check "program ends" wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
report_checks

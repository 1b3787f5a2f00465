#!/usr/bin/env bash
# Outside links in the real program under Xvfb: links in a frame the bridge
# cannot reach, the middle button, a link with a target and window.open never
# make a window or move the page; web addresses reach the person's browser.
# The browser is a stand-in that writes down each address it gets.
# Usage: program-links.sh path/to/loomwell-test-pages
set -u
program=$(realpath "$1")
. "$(dirname "$0")/xvfb.sh"

start_desktop
use_stand_in_browser

dbus-run-session -- "$program" >"$work/out" 2>&1 &
pid=$!
settled='links: frame loads 1, calls 0, windows 0'
check "links page opens" open_test_page links.html
check "frame loaded once" wait_for 10 window_named "$settled"
windows=$(wmctrl -l | wc -l)
window=$(xdotool search --onlyvisible --name "^$settled\$" | head -1)

# click button x y: click inside the page at a point of its layout (the links are 100 pixels high).
click() { xdotool mousemove --window "$window" "$2" "$3" click "$1"; }

click 1 200 50
check "a link on the page opens in the browser" wait_for 10 opened_address https://example.com/page-link
click 1 200 150
check "a link in the frame opens in the browser" wait_for 10 opened_address https://example.com/frame-link
click 2 200 250
check "a middle click in the frame opens the browser" wait_for 10 opened_address https://example.com/frame-middle
click 1 200 350
check "a link with a target opens the browser" wait_for 10 opened_address https://example.com/frame-target
click 1 600 50  # the page itself, beside its link, takes the keys again
xdotool key o
check "window.open with a web address opens the browser" wait_for 10 opened_address https://example.com/script-open
xdotool key p
settled='links: frame loads 1, calls 2, windows 0'
check "the page and its frame stayed, and window.open made no window" wait_for 10 window_named "$settled"
check "window.open with a file address does nothing" test "$(grep -c . "$opened")" -eq 5
check "no other window appeared" test "$(wmctrl -l | wc -l)" -eq "$windows"
if [ -n "${LOOMWELL_SCREENSHOTS:-}" ]; then import -window root "$LOOMWELL_SCREENSHOTS/links.png"; fi

close_window "$settled"
check "program ends" wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
report_checks

#!/usr/bin/env bash
# Runs the real program under Xvfb with a window manager and a private session
# bus: start-up, the curtain, the window title, and closing through the window
# manager. Usage: program.sh path/to/loomwell path/to/no-web-view.so
set -u
program=$(realpath "$1")
no_web_view=$(realpath "$2")
. "$(dirname "$0")/xvfb.sh"

# The shipped program takes no options: automation is only in the separate test build.
check "the program has no automation switch" bash -c "! grep -q -- --automation '$program'"

# A bad display: the start-up message on standard error and a failing status.
DISPLAY=:99999 "$program" >/dev/null 2>"$work/err"
status=$?
check "bad display fails" test "$status" -ne 0
check "bad display says why" grep -q '^Loomwell could not start' "$work/err"

start_desktop

# A web view that cannot be created (the preloaded library answers null for
# it): start-up ends with the message and a failing status, as for a bad display.
timeout 60 dbus-run-session -- env LD_PRELOAD="$no_web_view" "$program" >/dev/null 2>"$work/err"
status=$?
check "no web view fails" test "$status" -ne 0 -a "$status" -ne 124
check "no web view says why" grep -qx 'Loomwell could not start: the web view cannot be created' "$work/err"

dbus-run-session -- "$program" >"$work/out" 2>&1 &
pid=$!
# How soon the window shows is a figure of `make bench` (bench/startup.sh), not a check here.
check "window titled Loomwell 2027 appears" wait_for 20 window_named 'Loomwell 2027'
if [ -n "${LOOMWELL_SCREENSHOTS:-}" ]; then import -window root "$LOOMWELL_SCREENSHOTS/window.png"; fi

# The window shows the editor, not an empty window of one colour.
painted() {
  local window; window=$(xdotool search --onlyvisible --name '^Loomwell 2027$' 2>/dev/null | head -1)
  [ -n "$window" ] && [ "$(import -silent -window "$window" -format %k info: 2>/dev/null)" -gt 1 ] 2>/dev/null
}
check "the window shows the editor" wait_for 60 painted

# Closing through the window manager: the page answers yes, the window hides at
# once and the program ends about two seconds later with status 0, so it is still
# running when the window has gone.
wmctrl -c 'Loomwell 2027'
check "window hides" wait_for 10 bash -c '! xdotool search --onlyvisible --name "^Loomwell 2027$" >/dev/null 2>&1'
check "program outlives its hidden window" kill -0 "$pid"
check "program ends" wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
wait "$pid"
check "program ends with status 0" test $? -eq 0

report_checks

#!/usr/bin/env bash
# Runs the real program under Xvfb with a window manager and a private session
# bus: start-up, the curtain, the window title, and closing through the window
# manager. Usage: program.sh path/to/loomwell
set -u
program=$(realpath "$1")
work=$(mktemp -d)
passed=0 failed=0
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

check() {  # check "what" command...
  local what=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "ok - $what"
  else failed=$((failed + 1)); echo "not ok - $what"; fi
}

# A bad display: the start-up message on standard error and a failing status.
DISPLAY=:99999 "$program" >/dev/null 2>"$work/err"
status=$?
check "bad display fails" test "$status" -ne 0
check "bad display says why" grep -q '^Loomwell could not start' "$work/err"

# A display of our own with a window manager (close requests need one).
for n in $(seq 90 140); do [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display HOME=$work XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
openbox >/dev/null 2>&1 &

window_shown() { xdotool search --onlyvisible --name '^Loomwell 2027$' >/dev/null 2>&1; }
wait_for() {  # wait_for seconds predicate...
  local until=$((SECONDS + $1)); shift
  while ! "$@"; do [ $SECONDS -ge $until ] && return 1; sleep 0.1; done
}

dbus-run-session -- "$program" >"$work/out" 2>&1 &
pid=$!
start=$(date +%s%N)
check "window titled Loomwell 2027 appears" wait_for 20 window_shown
shown_ms=$(( ($(date +%s%N) - start) / 1000000 ))
# The page's ready call shows the window; the five-second fallback would be later.
check "page ready shows the window before the fallback (${shown_ms} ms)" test "$shown_ms" -lt 4500
if [ -n "${LOOMWELL_SCREENSHOTS:-}" ]; then import -window root "$LOOMWELL_SCREENSHOTS/window.png"; fi

# Closing through the window manager: the page answers yes, the window hides at
# once and the program ends about two seconds later with status 0.
wmctrl -c 'Loomwell 2027'
check "window hides at once" wait_for 2 bash -c '! xdotool search --onlyvisible --name "^Loomwell 2027$" >/dev/null 2>&1'
check "program ends" wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
wait "$pid"
check "program ends with status 0" test $? -eq 0

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

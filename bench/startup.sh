#!/usr/bin/env bash
# Start-up: time from exec to the window being shown, median of five runs, for
# the program and for a bare WebKitGTK window loading an empty page.
set -u
program=$(realpath "$1") bare=$(realpath "$2")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
for n in $(seq 150 199); do [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display HOME=$work XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache

# shown_ms program title: milliseconds from exec until a visible window has the
# title. The program writes its own process id first, so it alone is ended
# (dbus-run-session, which started it, then ends with it).
shown_ms() {
  local start pid
  rm -f "$work/pid"
  start=$(date +%s%N)
  dbus-run-session -- sh -c 'echo $$ >"$0"; exec "$1"' "$work/pid" "$1" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do sleep 0.01; done
  echo $(( ($(date +%s%N) - start) / 1000000 ))
  kill "$(cat "$work/pid")" 2>/dev/null; wait "$pid" 2>/dev/null
}
median() { sort -n | sed -n 3p; }

ours=$(for _ in 1 2 3 4 5; do shown_ms "$program" 'Loomwell 2027'; done | median)
floor=$(for _ in 1 2 3 4 5; do shown_ms "$bare" 'Bare window'; done | median)
echo "start-up, exec to window shown (median of 5): ${ours} ms; bare WebKitGTK window: ${floor} ms; ratio $(awk "BEGIN { printf \"%.2f\", $ours / $floor }")"

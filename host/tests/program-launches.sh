#!/usr/bin/env bash
# Launches of the real program under Xvfb on a private session bus: the file
# named at start-up reaches the page, a second launch hands its file to the
# running window and ends at once, the bus interface, the last-file record, and
# a burst of launches while the first copy is still starting.
# Usage: program-launches.sh path/to/loomwell-test-pages
set -u
# Every launch of this test must meet on one session bus, gone when the test ends.
if [ -z "${LOOMWELL_TEST_BUS:-}" ]; then LOOMWELL_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"; fi
program=$(realpath "$1")
. "$(dirname "$0")/xvfb.sh"

start_desktop

make_site_folder
printf '{}' >"$site/first.loomwell"
printf '{}' >"$site/other.loomwell"
printf '{}' >"$site/third.loomwell"
record=$XDG_DATA_HOME/org.loomwell.Loomwell/last-file.txt
bus_name=org.loomwell.Loomwell.SingleInstance

# second_launch args...: launch again from the site folder; fails unless it
# ends with status 0 (its speed is measured by bench/second-launch.sh; the
# limit here only keeps a hung launch from holding the test up).
second_launch() {
  (cd "$site" && timeout 20 "$program" "$@" >>"$work/second" 2>&1)
}

window_count() { wmctrl -l | wc -l; }

(cd "$site" && exec "$program" first.loomwell >"$work/out" 2>&1) &
pid=$!
check "started with a file, the page shows it" open_test_page launch.html
check "window shows first.loomwell, which the page was told would come" wait_for 10 window_named 'launch told: first.loomwell'
check "the record holds the opened path" test "$(cat "$record")" = "$site/first.loomwell"

check "the bus shows the interface" bash -c \
  "gdbus introspect --session --dest $bus_name --object-path /org/loomwell/Loomwell/SingleInstance | grep -q 'interface org.SingleInstance.DBus' "
check "the interface has ExecuteCallback(as argv, s cwd)" bash -c \
  "gdbus introspect --session --dest $bus_name --object-path /org/loomwell/Loomwell/SingleInstance | grep -q 'ExecuteCallback(in  as argv,' "

windows=$(window_count)
# Without a display a launch that got as far as GTK would fail: the hand-over comes first.
DISPLAY= check "a second launch ends with status 0, before it needs the display" second_launch other.loomwell
check "the window now shows other.loomwell" wait_for 10 window_named 'arrived: other.loomwell'
check "no second window" test "$(window_count)" -eq "$windows"
check "the record holds the arrived path" test "$(cat "$record")" = "$site/other.loomwell"

launches_ok=0
for _ in $(seq 20); do second_launch "file://$site/third.loomwell" && launches_ok=$((launches_ok + 1)); done
check "20 second launches in a row end with status 0 ($launches_ok)" test "$launches_ok" -eq 20
check "the window shows the file they brought" wait_for 10 window_named 'arrived: third.loomwell'
check "still one window" test "$(window_count)" -eq "$windows"
check "second launches said nothing" test ! -s "$work/second"

# The last file, as the page asks for it at a later start.
focus_window 'arrived: third.loomwell' && xdotool key l
check "last file is the one opened last" wait_for 10 window_named 'last: third.loomwell'
rm "$site/third.loomwell"
focus_window 'last: third.loomwell' && xdotool key l
check "a deleted last file is reported missing by name" wait_for 10 window_named 'last missing: third.loomwell'

close_window 'last missing: third.loomwell'
check "program ends" wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
wait "$pid"
check "program ends with status 0" test $? -eq 0

# 50 launches in a row while the first copy is still starting: it owns the bus
# name before GTK starts, so each launch hands its file over and ends; the
# page, when it asks, gets the latest, and there is only ever one window.
owns_bus_name() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner "$bus_name" 2>/dev/null | grep -q true
}
for n in $(seq -w 50); do printf '{}' >"$site/early-$n.loomwell"; done
(cd "$site" && exec "$program" first.loomwell >"$work/out" 2>&1) &
pid=$!
check "the first copy owns the bus name" wait_for 20 owns_bus_name
check "the launches start before the first window shows" test "$(window_count)" -eq 0
launches_ok=0
for n in $(seq -w 50); do second_launch "early-$n.loomwell" && launches_ok=$((launches_ok + 1)); done
check "50 second launches while the first copy starts end with status 0 ($launches_ok)" test "$launches_ok" -eq 50
check "the page gets the latest file" open_test_page launch.html
check "window shows early-50.loomwell" wait_for 10 window_named 'launch told: early-50.loomwell'
check "only one window" test "$(window_count)" -eq "$windows"
check "the record holds the latest path" test "$(cat "$record")" = "$site/early-50.loomwell"
check "second launches said nothing" test ! -s "$work/second"
close_window 'launch told: early-50.loomwell'
check "program ends" wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
wait "$pid"
check "program ends with status 0" test $? -eq 0

[ -s "$work/second" ] && { echo "second launches said:"; cat "$work/second"; }
report_checks

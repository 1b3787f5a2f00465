#!/usr/bin/env bash
# A second launch while the program runs: time from exec until it has handed
# its file to the running copy and ended (median of ten), against the 2 s the
# person may wait, and the processor time it used.
set -u
program=$(realpath "$1")
if [ -z "${LOOMWELL_BENCH_BUS:-}" ]; then LOOMWELL_BENCH_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2>/dev/null; fi
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") HOME=$work XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
printf '{}' >"$work/other.loomwell"

"$program" >/dev/null 2>&1 &
for _ in $(seq 200); do
  gdbus introspect --session --dest org.loomwell.Loomwell.SingleInstance \
    --object-path /org/loomwell/Loomwell/SingleInstance >/dev/null 2>&1 && break
  sleep 0.1
done

for _ in $(seq 10); do
  start=$(date +%s%N)
  /usr/bin/time -f '%U %S' -o "$work/cpu" "$program" "$work/other.loomwell" >/dev/null 2>&1
  echo "$(( ($(date +%s%N) - start) / 1000000 )) $(awk '{ printf "%d", ($1 + $2) * 1000 }' "$work/cpu")"
done >"$work/runs"
median() { sort -n | sed -n 5p; }
wall=$(cut -d' ' -f1 "$work/runs" | median)
cpu=$(cut -d' ' -f2 "$work/runs" | median)
echo "| Second launch, exec to file handed over and ended (median of 10; processor time ${cpu} ms) | ${wall} ms | the 2000 ms a person may wait | $(awk "BEGIN { printf \"%.2f\", $wall / 2000 }") |"

#!/usr/bin/env bash
# Saving survives a crash: the test program saves a 20 MB project through the
# bridge again and again while the whole program (its web engine processes
# too) is killed with SIGKILL at moments drawn from a seeded random sequence.
# After every kill the project file holds one whole save, byte for byte, and
# nothing but the hidden temporary file stands beside it; a last run saves on
# to the fiftieth save and leaves no temporary file.
# Usage: program-crash-save.sh path/to/loomwell-test-pages [seed]
set -u
program=$(realpath "$1")
RANDOM=${2:-2027}
. "$(dirname "$0")/xvfb.sh"

start_desktop

saves=50
make_site_folder
target=$site/Big.loomwell

# The text of save n exactly as crash-save.html writes it; `saves.py write n file` writes it,
# `saves.py number file` prints the number of the save the file holds whole, or fails;
# `saves.py kill-when-written file ms pid...` kills the processes with SIGKILL that many
# milliseconds after the file appears (within 60 s), quicker than a shell could.
cat >"$work/saves.py" <<'PYTHON'
import os, re, sys, time
def text(n):
    return ('{"save": %d, "filler": "%s"}\n' % (n, chr(65 + n % 26) * 20_000_000)).encode()
if sys.argv[1] == 'write':
    open(sys.argv[3], 'wb').write(text(int(sys.argv[2])))
    sys.exit(0)
if sys.argv[1] == 'kill-when-written':
    end = time.monotonic() + 60
    while not os.path.exists(sys.argv[2]):
        if time.monotonic() > end: sys.exit(1)
        time.sleep(0.0005)
    time.sleep(int(sys.argv[3]) / 1000)
    for pid in sys.argv[4:]:
        try: os.kill(int(pid), 9)
        except ProcessLookupError: pass
    sys.exit(0)
data = open(sys.argv[2], 'rb').read()
found = re.match(rb'\{"save": (\d+),', data)
sys.exit(print(int(found[1])) if found and data == text(int(found[1])) else 1)
PYTHON
python3 "$work/saves.py" write 0 "$target"

# saved_number: print the save the project file holds whole; fails when it is torn, empty or gone.
saved_number() { python3 "$work/saves.py" number "$target"; }
holds_a_whole_save() { saved_number >/dev/null; }
# only_the_file: beside the project file stands at most its hidden temporary file.
only_the_file() {
  local listed; listed=$(ls -A "$site" | tr '\n' ' ')
  [ "$listed" = "Big.loomwell " ] || [ "$listed" = ".Big.loomwell.loomwell-writing Big.loomwell " ]
}

# start_saving: run the program on the project file and open the saving page; pid in $pid.
# The program is no job of this shell's, which would otherwise announce each kill.
start_saving() {
  dbus-run-session -- "$program" "$target" >>"$work/out" 2>&1 &
  pid=$!
  disown "$pid"
  open_test_page "crash-save.html?until=$saves"
}

# Ten runs killed at a random moment: every other one within the first seconds of saving,
# a few saves each; the others within the short time the temporary file is being written,
# which a moment drawn from seconds seldom hits.
temporary=$site/.Big.loomwell.loomwell-writing
kills=0 torn_writes=0
for round in $(seq 10); do
  number=$(saved_number) || break
  # A temporary file left by the last kill would pass for one being written.
  [ $((round % 2)) = 0 ] && rm -f "$temporary"
  leftover=$([ -e "$temporary" ] && echo yes)
  start_saving && wait_for 60 window_named 'crash-save: saving [0-9]+' || break
  if [ $((round % 2)) = 1 ]; then
    sleep "$(printf %d.%03d $((RANDOM % 6)) $((RANDOM % 1000)))"
  else
    python3 "$work/saves.py" kill-when-written "$temporary" $((RANDOM % 40)) $(process_tree "$pid")
  fi
  kill_program "$pid" || break
  kills=$((kills + 1))
  [ -e "$temporary" ] && [ -z "$leftover" ] && torn_writes=$((torn_writes + 1))
  check "after kill $kills (moving on from save $number) the file holds one whole save" holds_a_whole_save
  check "after kill $kills nothing but the temporary file stands beside it" only_the_file
done
echo "# $kills kills, $torn_writes of them in the middle of writing, reaching save $(saved_number)"
check "all ten runs were killed" test $kills = 10
check "some kills fell in the middle of a write" test $torn_writes -gt 0

# An undisturbed run saves to the end; the last save leaves no temporary file behind.
start_saving
check "the last run saves to the end" wait_for 300 window_named "crash-save: done $saves"
check "the file holds the last save whole" test "$(saved_number)" = $saves
check "no temporary file is left" test "$(ls -A "$site")" = Big.loomwell
close_window "crash-save: done $saves"
check "program ends" wait_for 20 bash -c "! kill -0 $pid 2>/dev/null"
report_checks

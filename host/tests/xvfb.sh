# Helpers for the tests that run GTK programs on a private X display. Sourcing
# it makes the scratch folder `work`, removed with every background job on exit.

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
passed=0 failed=0

# check "what" command...: run one check, count it and say how it went.
check() {
  local what=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "ok - $what"
  else failed=$((failed + 1)); echo "not ok - $what"; fi
}

# wait_for seconds predicate...: poll until the predicate holds or the time is up.
wait_for() {
  local until=$((SECONDS + $1)); shift
  while ! "$@"; do [ $SECONDS -ge $until ] && return 1; sleep 0.1; done
}

# Print the tally; the status is that of the whole test.
report_checks() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# start_display [WxHxDepth]: start Xvfb on a display it picks itself (so
# parallel tests never collide) and use it; 1920x1080x24 unless told.
# Without -noreset the server starts over whenever its last client leaves:
# it drops what the root window was given and closes a connection that
# arrives meanwhile.
start_display() {
  local named; named=$(mktemp "$work/display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080x24}" -nolisten tcp -noreset 3>"$named" >/dev/null 2>&1 &
  wait_for 10 test -s "$named" || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=:$(cat "$named")
}

# A fresh home inside the scratch folder: no settings, storage or recent files of anyone's.
fresh_home() {
  export HOME=$work XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
}

# start_desktop: a display of our own with a fresh home and a window manager
# (close requests and keeping windows above need one). The window manager is
# waited for, and started again if it did not come up.
start_desktop() {
  start_display
  fresh_home
  local try
  for try in 1 2 3; do
    openbox >/dev/null 2>&1 &
    wait_for 10 window_manager_runs && return 0
  done
  echo "the window manager did not start"; exit 1
}

# window_manager_runs: a window manager has taken the display.
window_manager_runs() { wmctrl -m >/dev/null 2>&1; }

# GTK's own file chooser rather than a desktop portal, opening in the current folder.
use_gtk_chooser() {
  mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
  printf "[org/gtk/settings/file-chooser]\nstartup-mode='cwd'\n" >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
  export GTK_USE_PORTAL=0 GSETTINGS_BACKEND=keyfile
}

# make_site_folder: an empty folder `site` in the scratch folder for the files a test saves.
make_site_folder() {
  site=$work/site
  mkdir "$site"
}

# answer_save_dialog path: answer GTK's Save dialog by typing the path without extension.
answer_save_dialog() {
  focus_window 'Save File' || return 1
  # A loaded machine may show the dialog before it takes keys.
  sleep 1
  xdotool key ctrl+a type "$1"
  xdotool key Return
}

# use_stand_in_browser: make a stand-in the desktop's default for web and file
# addresses and web pages; each address it is given becomes a line of $opened.
use_stand_in_browser() {
  opened=$work/opened
  touch "$opened"
  mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
  printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$opened" >"$work/browser"
  chmod +x "$work/browser"
  local types="x-scheme-handler/http x-scheme-handler/https x-scheme-handler/file text/html"
  printf '[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=%s %%u\nMimeType=%s;\n' \
    "$work/browser" "${types// /;}" >"$XDG_DATA_HOME/applications/stand-in-browser.desktop"
  { echo '[Default Applications]'; for type in $types; do echo "$type=stand-in-browser.desktop"; done; } \
    >"$XDG_CONFIG_HOME/mimeapps.list"
}

# opened_address address: the stand-in browser was given exactly this address.
opened_address() { grep -qxF "$1" "$opened"; }

# window_named title: a visible window has exactly this title.
window_named() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# focus_window title: give the window with this title the keyboard, as a click
# on it would. Retried, since xdotool fails when a window vanishes mid-search.
focus_window() {
  wait_for 10 timeout 5 xdotool search --onlyvisible --name "^$1\$" windowactivate --sync >/dev/null 2>&1
}

# close_window title: ask the window manager to close the window, as its close button does.
close_window() { wmctrl -F -c "$1"; }

# open_test_page address: on the start page of the test program, type the
# address of a test page (relative, with any query) and go there.
# The window may show before its page takes keys, so typing that went nowhere is tried again.
open_test_page() {
  wait_for 20 window_named 'Loomwell test pages' || return 1
  local try
  for try in 1 2 3; do
    focus_window 'Loomwell test pages' && xdotool key ctrl+a && xdotool type "$1" && xdotool key Return
    wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Loomwell test pages\$' >/dev/null 2>&1" && return 0
  done
  return 1
}

# process_tree pid: print the ids of the process and of every process below it.
process_tree() {
  local all=$1 next=$1 children
  while children=$(pgrep -d , -P "$next"); do
    all="$all,$children" next=$children
  done
  echo "${all//,/ }"
}

# none_running seconds pid...: wait until none of the processes runs any more.
# An ended process lingers as a zombie until its parent collects it; that is not running.
none_running() {
  local seconds=$1; shift
  local all="$*"
  wait_for "$seconds" bash -c "! ps -o stat= -p '${all// /,}' | grep -qv '^Z'"
}

# kill_program pid: end the process and every process it started (the web
# engine's helpers among them) at once with SIGKILL, as a crash or kill -9 of
# the whole program would; returns once none of them runs any more.
kill_program() {
  local all; all=$(process_tree "$1")
  kill -9 $all 2>/dev/null
  none_running 20 $all
}

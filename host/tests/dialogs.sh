#!/usr/bin/env bash
# Runs the native-dialog tests of host-tests on a private Xvfb display, where
# xdotool answers GTK's real file choosers. Usage: dialogs.sh path/to/host-tests
set -u
tests=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

for n in $(seq 150 199); do [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

# GTK's own chooser, not a desktop portal; a fresh home so no recent files or
# bookmarks interfere; choosers open in the current folder rather than Recent.
mkdir -p "$work/config/glib-2.0/settings"
printf "[org/gtk/settings/file-chooser]\nstartup-mode='cwd'\n" >"$work/config/glib-2.0/settings/keyfile"
export DISPLAY=$display LOOMWELL_DIALOG_DISPLAY=1 GTK_USE_PORTAL=0 GSETTINGS_BACKEND=keyfile
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
exec dbus-run-session -- "$tests" --gtest_filter='Dialogs.*'

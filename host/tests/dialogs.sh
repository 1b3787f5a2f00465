#!/usr/bin/env bash
# Runs the native-dialog tests of host-tests on a private Xvfb display, where
# xdotool answers GTK's real file choosers. Usage: dialogs.sh path/to/host-tests
set -u
tests=$(realpath "$1")
. "$(dirname "$0")/xvfb.sh"

# A fresh home so no recent files or bookmarks interfere.
start_display
fresh_home
use_gtk_chooser
export LOOMWELL_DIALOG_DISPLAY=1
# Not exec: the trap must still stop Xvfb and remove the scratch folder.
dbus-run-session -- "$tests" --gtest_filter='Dialogs.*'

#!/usr/bin/env bash
# The installed program: every file at its place in a DESTDIR install, the
# desktop entry, metainfo and file type pass their checkers, the file type is
# known by name and by content, and the installed program opens the installed
# guide and shows its icon. Usage: install.sh build-folder path/to/loomwell-test-pages
set -u
build=$(realpath "$1") test_program=$(realpath "$2")
. "$(dirname "$0")/xvfb.sh"

dest=$work/dest
share=$dest/usr/share
app=org.loomwell.Loomwell
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
expected="bin/loomwell
share/applications/$app.desktop
share/icons/hicolor/128x128/apps/$app.png
share/icons/hicolor/128x128@2/apps/$app.png
share/icons/hicolor/32x32/apps/$app.png
share/icons/hicolor/scalable/apps/$app.svg
share/loomwell/Start-Here.html
share/metainfo/$app.metainfo.xml
share/mime/packages/$app.xml"
check "every file at its place, nothing else" test "$(cd "$dest/usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)" = "$expected"
check "program installed runnable" test -x "$dest/usr/bin/loomwell"

check "desktop entry is valid" desktop-file-validate "$share/applications/$app.desktop"
check "metainfo is valid" appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml"
check "file type package is well-formed XML" xmllint --noout "$share/mime/packages/$app.xml"

# The file type, as a file manager finds it (through GIO, which xdg-mime asks on GNOME).
check "file type database builds" update-mime-database "$share/mime" >/dev/null 2>&1
# filetype file: the type the desktop gives the file.
filetype() { XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS=$share:/usr/share xdg-mime query filetype "$1" 2>/dev/null; }
printf '{\n  "formatVersion": 2,\n  "edition": 2027,\n  "site": {}\n}\n' >"$work/Shop.loomwell"
cp "$work/Shop.loomwell" "$work/Old Shop.cobbleweb"
cp "$work/Shop.loomwell" "$work/Shop"
printf '{\n  "name": "not a project"\n}\n' >"$work/other"
check "a .loomwell file is a Loomwell project" test "$(filetype "$work/Shop.loomwell")" = application/x-loomwell
check "a .cobbleweb file is a Loomwell project" test "$(filetype "$work/Old Shop.cobbleweb")" = application/x-loomwell
check "a project file without extension is known by content" test "$(filetype "$work/Shop")" = application/x-loomwell
check "other JSON is not" test "$(filetype "$work/other")" != application/x-loomwell

# The installed program's guide and window. The test build stands in for the
# program so a page can ask for the guide; it finds its folder as the program does.
cp "$test_program" "$dest/usr/bin/loomwell-test-pages"
start_desktop
use_stand_in_browser
dbus-run-session -- "$dest/usr/bin/loomwell-test-pages" >"$work/out" 2>&1 &
pid=$!
check "guide page opens" open_test_page guide.html
# GIO hands a local file to a program as its path.
check "the installed guide opens in the browser" wait_for 10 opened_address "$share/loomwell/Start-Here.html"
window=$(xdotool search --onlyvisible --name '^guide: asked$' | head -1)
check "the window has its icons" bash -c "xprop -id '$window' _NET_WM_ICON | grep -ac 'Icon (\(32 x 32\|128 x 128\))' | grep -qx 2"
check "the window's class is the desktop entry's" bash -c \
  "xprop -id '$window' WM_CLASS | grep -q '\"$(sed -n 's/^StartupWMClass=//p' "$share/applications/$app.desktop")\"'"
close_window 'guide: asked'
check "program ends" wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
report_checks

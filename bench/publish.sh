#!/usr/bin/env bash
# Publishing speed: the café template and the 20-page 60-photo site sent to a
# local SFTP server (sshd on a loopback port, started and stopped here), and a
# second publish with nothing changed, against `cp -r` of the same files.
# Usage: publish.sh path/to/bench-publish
set -u
program=$(realpath "$1")
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
. host/tests/sftp-server.sh
start_sftp_server "$work"
node bench/publish.mjs "$work" "$program" "$sftp_port" "$(id -un)" "$work/user_key" "$sftp_host_key"

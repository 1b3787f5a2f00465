#!/usr/bin/env bash
# Runs the publishing tests against real servers on loopback ports, all
# started here as children and stopped on exit: OpenSSH's sshd with a
# throwaway host key and user key, vsftpd with TLS, a static web server over
# the SFTP folder, and a relay that drops the connection part-way through a
# file. Nothing of the machine's own server set-up is read or changed.
# Usage: publish.sh path/to/publish-tests
set -u
# Everything runs on a private session bus, with a secret store of its own.
[ -z "${LOOMWELL_PUBLISH_BUS:-}" ] && LOOMWELL_PUBLISH_BUS=1 exec dbus-run-session -- bash "$0" "$@"
tests=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache
mkdir -p "$HOME"
printf 'test keyring' | gnome-keyring-daemon --unlock --components=secrets >/dev/null

# SFTP: the login is the user running the tests, by key or by password.
# (sftp-server.sh also gives free_port and wait_port.)
. "$(dirname "$0")/sftp-server.sh"
start_sftp_server "$work"
ssh-keygen -q -t ed25519 -N '' -f "$work/other_host_key"
mkdir -p "$work/site"

# The relay in front of sshd: passes everything, but cuts a connection once
# more than 300 kB went towards the server.
drop_port=$(free_port)
python3 - "$drop_port" "$sftp_port" 2>/dev/null <<'PY' &
import socket, sys, threading
listen, target = int(sys.argv[1]), int(sys.argv[2])
def pipe(src, dst, limit):
    passed = 0
    try:
        while True:
            data = src.recv(65536)
            if not data:
                break
            passed += len(data)
            if limit and passed > limit:
                break
            dst.sendall(data)
    except OSError:
        pass
    for s in (src, dst):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", listen))
server.listen(8)
while True:
    client, _ = server.accept()
    upstream = socket.create_connection(("127.0.0.1", target))
    threading.Thread(target=pipe, args=(client, upstream, 300000), daemon=True).start()
    threading.Thread(target=pipe, args=(upstream, client, 0), daemon=True).start()
PY

# FTP with TLS: anonymous uploads into a folder the ftp user owns, beside
# one it may not write to.
ftp_port=$(free_port)
mkdir -p "$work/ftp/site" "$work/ftp/locked" "$work/empty"
chown ftp "$work/ftp/site" 2>/dev/null
openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=localhost -days 2 \
  -keyout "$work/ftp.key" -out "$work/ftp.pem" 2>/dev/null
cat >"$work/vsftpd.conf" <<CONF
listen=YES
listen_address=127.0.0.1
listen_port=$ftp_port
background=NO
anonymous_enable=YES
local_enable=NO
no_anon_password=YES
write_enable=YES
anon_upload_enable=YES
anon_mkdir_write_enable=YES
anon_other_write_enable=YES
anon_umask=022
anon_root=$work/ftp
secure_chroot_dir=$work/empty
pasv_enable=YES
pasv_address=127.0.0.1
connect_from_port_20=NO
seccomp_sandbox=NO
ssl_enable=YES
allow_anon_ssl=YES
force_anon_logins_ssl=NO
force_anon_data_ssl=NO
require_ssl_reuse=NO
rsa_cert_file=$work/ftp.pem
rsa_private_key_file=$work/ftp.key
xferlog_enable=NO
CONF
/usr/sbin/vsftpd "$work/vsftpd.conf" 2>"$work/vsftpd.log" &

# The website's address: a static web server over the SFTP folder.
http_port=$(free_port)
python3 -m http.server "$http_port" --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &

for port in "$drop_port" "$ftp_port" "$http_port"; do wait_port "$port"; done

export LOOMWELL_PUBLISH_USER=$(id -un)
export LOOMWELL_PUBLISH_KEY=$work/user_key
export LOOMWELL_PUBLISH_HOST_KEY=$sftp_host_key
export LOOMWELL_PUBLISH_OTHER_HOST_KEY=$(ssh-keygen -l -E sha256 -f "$work/other_host_key.pub" | cut -d' ' -f2)
export LOOMWELL_PUBLISH_SFTP_PORT=$sftp_port LOOMWELL_PUBLISH_DROP_PORT=$drop_port
export LOOMWELL_PUBLISH_SITE=$work/site LOOMWELL_PUBLISH_ADDRESS=http://127.0.0.1:$http_port/
export LOOMWELL_PUBLISH_FTP_PORT=$ftp_port LOOMWELL_PUBLISH_FTP_ROOT=$work/ftp
export LOOMWELL_PUBLISH_NO_SERVER_PORT=$(free_port)
"$tests" "${@:2}"
status=$?
[ $status -ne 0 ] && { echo "--- sshd"; tail -20 "$work/sshd.log"; echo "--- vsftpd"; tail -20 "$work/vsftpd.log"; }
exit $status

# OpenSSH's sshd as a child on a free loopback port, with a throwaway host key
# and user key, never reading or changing the machine's own set-up. Sourcing
# it gives start_sftp_server; its caller stops its background jobs on exit.

# free_port: print a loopback port nothing listens on.
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# wait_port port: until something listens there, at most ten seconds.
wait_port() {
  local tries
  for tries in $(seq 100); do
    python3 -c 'import socket, sys; socket.create_connection(("127.0.0.1", int(sys.argv[1])), 1)' "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "nothing listens on port $1"; exit 1
}

# start_sftp_server folder: start sshd with its keys in `folder`; sets
# sftp_port and sftp_host_key (the host key's fingerprint). The login is the
# user running it, with the key folder/user_key or the user's password.
start_sftp_server() {
  local keys=$1
  ssh-keygen -q -t ed25519 -N '' -f "$keys/host_key"
  ssh-keygen -q -t ed25519 -N '' -f "$keys/user_key"
  cp "$keys/user_key.pub" "$keys/authorized_keys"
  # sshd running as root insists on its privilege separation folder.
  [ "$(id -u)" -eq 0 ] && mkdir -p /run/sshd
  sftp_port=$(free_port)
  cat >"$keys/sshd_config" <<CONF
ListenAddress 127.0.0.1:$sftp_port
HostKey $keys/host_key
PidFile none
AuthorizedKeysFile $keys/authorized_keys
StrictModes no
UsePAM no
PermitRootLogin yes
PasswordAuthentication yes
KbdInteractiveAuthentication no
Subsystem sftp internal-sftp
CONF
  /usr/sbin/sshd -D -e -f "$keys/sshd_config" 2>"$keys/sshd.log" &
  sftp_host_key=$(ssh-keygen -l -E sha256 -f "$keys/host_key.pub" | cut -d' ' -f2)
  wait_port "$sftp_port"
}

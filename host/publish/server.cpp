/*
 * Maps connection kinds to their names and default ports, and formats a server's host and port.
 */
#include "server.h"

namespace loomwell::publish {

// FTPS and FTP both default to 21.
int default_port(Kind kind) { return kind == Kind::Sftp ? 22 : 21; }

std::optional<Kind> kind_named(const std::string& name) {
  if (name == "sftp") return Kind::Sftp;
  if (name == "ftps") return Kind::Ftps;
  if (name == "ftp") return Kind::Ftp;
  return std::nullopt;
}

std::string kind_name(Kind kind) {
  switch (kind) {
    case Kind::Sftp: return "sftp";
    case Kind::Ftps: return "ftps";
    case Kind::Ftp: return "ftp";
  }
  // Reached only for a value outside the three kinds.
  return "";
}

std::string host_and_port(const Server& server) {
  // A colon marks an IPv6 literal, which is bracketed to keep the port apart: host "::1" with port
  // 22 gives "[::1]:22".
  const bool bare_v6 = server.host.find(':') != std::string::npos;
  return (bare_v6 ? "[" + server.host + "]" : server.host) + ":" + std::to_string(server.port);
}

}  // namespace loomwell::publish

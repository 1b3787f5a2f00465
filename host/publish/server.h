// Where a website is published to, how Loomwell logs in there, and which
// server identity it has accepted.
#pragma once

#include <optional>
#include <string>

namespace loomwell::publish {

enum class Kind { Sftp, Ftps, Ftp };

// The connection a project keeps: everything but the secret.
struct Server {
  Kind kind = Kind::Sftp;
  std::string host;
  int port = 22;
  std::string user;
  std::string folder;   // the folder on the server, relative to the login's home, "" for the home itself
  std::string address;  // the website's address, e.g. "https://example.com/"
};

// The secret half of a login: a password, or a private key file with its passphrase.
struct Login {
  std::string password;
  std::string key_file;
};

// Give the port each kind listens on unless told otherwise.
int default_port(Kind kind);

// Read "sftp", "ftps" or "ftp"; nothing for anything else.
std::optional<Kind> kind_named(const std::string& name);

// Give the kind's name as kept in the project file.
std::string kind_name(Kind kind);

// Give "host:port" as shown to the person and used as the key of remembered identities.
std::string host_and_port(const Server& server);

}  // namespace loomwell::publish

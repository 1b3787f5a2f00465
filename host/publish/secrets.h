// A login's password or key passphrase, kept only in the desktop's secret
// store (the Secret Service, through libsecret), filed under the connection
// it belongs to. Blocking calls: use them off the GTK main thread.
#pragma once

#include <optional>
#include <string>

#include "server.h"

namespace loomwell::publish {

// Keep `secret` for `server`'s login, replacing any kept before. Answers "" or why it failed.
std::string keep_secret(const Server& server, const std::string& secret);

// Give the secret kept for `server`'s login, or nothing when none is kept.
std::optional<std::string> kept_secret(const Server& server);

// Remove the secret kept for `server`'s login. Answers "" or why it failed.
std::string forget_secret(const Server& server);

}  // namespace loomwell::publish

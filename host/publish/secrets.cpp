/*
 * Stores, looks up and removes a login secret in the Secret Service through libsecret's blocking
 * password calls. All three file it under one schema whose attributes are kind, host, port and
 * user, built from a Server in the same way, so they address the same item. Server's folder and
 * address play no part in that key. Failures come back as GError messages turned into strings,
 * with "" meaning success.
 */
#include "secrets.h"

#include <libsecret/secret.h>

namespace loomwell::publish {

namespace {

// Static, so the returned pointer stays valid across calls; the entry with a null name ends the
// attribute list, and port is an integer attribute, so it is passed as an int.
const SecretSchema* schema() {
  static const SecretSchema kSchema = {
      "org.loomwell.Loomwell.Publish",
      SECRET_SCHEMA_NONE,
      {{"kind", SECRET_SCHEMA_ATTRIBUTE_STRING},
       {"host", SECRET_SCHEMA_ATTRIBUTE_STRING},
       {"port", SECRET_SCHEMA_ATTRIBUTE_INTEGER},
       {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &kSchema;
}

// A null error means the call succeeded, which maps to "".
std::string message_of(GError* error) { return error ? error->message : ""; }

}  // namespace

std::string keep_secret(const Server& server, const std::string& secret) {
  g_autoptr(GError) error = nullptr;
  const std::string label = "Loomwell publishing login for " + server.user + "@" + host_and_port(server);
  secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                             "kind", kind_name(server.kind).c_str(), "host", server.host.c_str(), "port",
                             server.port, "user", server.user.c_str(), nullptr);
  return message_of(error);
}

std::optional<std::string> kept_secret(const Server& server) {
  g_autoptr(GError) error = nullptr;
  // Both "nothing kept" and a failed lookup return nullopt below.
  gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "kind", kind_name(server.kind).c_str(), "host",
                                             server.host.c_str(), "port", server.port, "user", server.user.c_str(),
                                             nullptr);
  if (!found) return std::nullopt;
  std::string secret = found;
  // The secret is copied out first, then given back to libsecret, whose free clears the memory.
  secret_password_free(found);
  return secret;
}

std::string forget_secret(const Server& server) {
  g_autoptr(GError) error = nullptr;
  // Finding nothing to remove is not an error here, so that also answers "".
  secret_password_clear_sync(schema(), nullptr, &error, "kind", kind_name(server.kind).c_str(), "host",
                             server.host.c_str(), "port", server.port, "user", server.user.c_str(), nullptr);
  return message_of(error);
}

}  // namespace loomwell::publish

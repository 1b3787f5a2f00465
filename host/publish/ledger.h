// What this computer remembers about publishing, in the program's data
// folder: the server identities the person accepted, and per project and
// server the record of what was last published. Never a secret.
#pragma once

#include <optional>
#include <string>

#include "record.h"
#include "server.h"

namespace loomwell::publish {

class Ledger {
 public:
  // Keep everything in `folder`, made when first written.
  explicit Ledger(std::string folder);

  // Give the identity accepted for the server's host and port, or "".
  std::string identity(const Server& server) const;
  // Remember `identity` as the accepted one for the server's host and port. Answers "" or why it failed.
  std::string accept(const Server& server, const std::string& identity) const;
  // Forget the accepted identity of the server's host and port.
  void forget_identity(const Server& server) const;

  // Give the record of what `project` last published to `server`, if any.
  std::optional<Record> record(const std::string& project, const Server& server) const;
  // Keep `record` as what `project` last published to `server`.
  void keep_record(const std::string& project, const Server& server, const Record& record) const;

 private:
  std::string record_path(const std::string& project, const Server& server) const;
  std::string folder_;
};

// Give the ledger in the program's data folder.
Ledger user_ledger();

}  // namespace loomwell::publish

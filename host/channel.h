// The command channel: finds a call's row, checks its caller and arguments, runs it.
#pragma once

#include <string>
#include <vector>

#include "command.h"

namespace loomwell {

class CommandTable {
 public:
  explicit CommandTable(std::vector<Command> rows);
  // Answer one call through `reply`, at once or (for waiting commands) later.
  void dispatch(Context& ctx, const Call& call, const Reply& reply) const;

 private:
  std::vector<Command> rows_;
};

// Check a call's JSON arguments against a row; answers the error sentence, or "" when they fit.
std::string argument_error(const Command& row, const Call& call);

}  // namespace loomwell

/*
 * Runs calls from the page against a fixed list of command rows. dispatch finds the row by name,
 * checks the arguments, then the calling window, and only then runs it; each failed check answers
 * at once through reply and stops there. A row with a wait function is handed the reply to answer
 * later itself, while any other row's run result is sent straight away.
 */
#include "channel.h"

#include <algorithm>

namespace loomwell {

namespace {

bool has_type(const Json& value, ArgType type) {
  switch (type) {
    case ArgType::String: return value.is_string();
    case ArgType::StringOrNull: return value.is_string() || value.is_null();
    case ArgType::Boolean: return value.is_boolean();
    case ArgType::Uint32:
      // Negative numbers fail is_number_unsigned; 4294967296 passes it but fails the bound.
      return value.is_number_unsigned() && value.get<std::uint64_t>() <= 0xffffffffull;
    case ArgType::StringArray:
      return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_string(); });
  }
  return false;
}

const char* type_name(ArgType type) {
  switch (type) {
    case ArgType::String: return "a string";
    case ArgType::StringOrNull: return "a string or null";
    case ArgType::Boolean: return "true or false";
    case ArgType::Uint32: return "a whole number from 0 to 4294967295";
    case ArgType::StringArray: return "a list of strings";
  }
  return "";
}

bool caller_fits(Caller caller, const std::string& window) {
  switch (caller) {
    case Caller::Any: return true;
    case Caller::Main: return window == "main";
    case Caller::Picker: return window == "picker";
  }
  return false;
}

}  // namespace

std::string argument_error(const Command& row, const Call& call) {
  for (const Arg& arg : row.args) {
    const bool present = call.args.is_object() && call.args.contains(arg.name);
    if (!present) {
      // A missing StringOrNull argument is accepted; any other absent one, e.g. title for
      // set_title, gives "set_title needs the argument title.". When args is not an object, every
      // argument counts as missing.
      if (arg.type == ArgType::StringOrNull) continue;
      return row.name + " needs the argument " + arg.name + ".";
    }
    if (!has_type(call.args.at(arg.name), arg.type))
      return row.name + ": " + arg.name + " must be " + type_name(arg.type) + ".";
  }
  return "";
}

CommandTable::CommandTable(std::vector<Command> rows) : rows_(std::move(rows)) {}

void CommandTable::dispatch(Context& ctx, const Call& call, const Reply& reply) const {
  const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Command& c) { return c.name == call.command; });
  if (row == rows_.end()) return reply(Answer::fail("Loomwell has no command called " + call.command + "."));
  if (std::string error = argument_error(*row, call); !error.empty()) return reply(Answer::fail(error));
  // Arguments are checked before the caller, so a wrong window sending bad arguments gets the
  // argument error; a wrong caller on a row with no error text is answered with nothing.
  if (!caller_fits(row->caller, call.window))
    return reply(row->wrong_caller_error.empty() ? Answer::none() : Answer::fail(row->wrong_caller_error));
  if (row->wait) return row->wait(ctx, call, reply);
  reply(row->run(ctx, call));
}

}  // namespace loomwell

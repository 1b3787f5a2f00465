// The vocabulary of page-to-host calls: what a call carries, what it answers,
// and one row of the command table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace loomwell {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

struct Context;

// A call's raw body, held once: it stays in whatever buffer it was read into,
// shared by everyone who still needs it.
class Body {
 public:
  // Take over `bytes`.
  explicit Body(Bytes bytes) {
    auto held = std::make_shared<Bytes>(std::move(bytes));
    data_ = held->data();
    size_ = held->size();
    owner_ = std::move(held);
  }
  // Refer to `size` bytes at `data`, kept alive by `owner`.
  Body(std::shared_ptr<const void> owner, const std::uint8_t* data, std::size_t size)
      : owner_(std::move(owner)), data_(data), size_(size) {}
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  std::shared_ptr<const void> owner_;
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

// One call as it reaches the command table.
struct Call {
  std::string command;
  std::string window;                          // label of the calling window: "main" or "picker"
  Json args = Json::object();                  // the JSON arguments (an object when sent as JSON)
  std::optional<Body> bytes;                   // the raw body when sent as bytes
  std::map<std::string, std::string> headers;  // header names in lower case
};

// Exactly one of: a JSON value, raw bytes, or an error sentence for the person.
struct Answer {
  enum class Kind { Value, Bytes, Error };
  Kind kind = Kind::Value;
  Json value;
  Bytes data;
  std::string error;

  static Answer of(Json v) { return {Kind::Value, std::move(v), {}, {}}; }
  static Answer none() { return of(nullptr); }
  static Answer raw(Bytes b) { return {Kind::Bytes, nullptr, std::move(b), {}}; }
  static Answer fail(std::string text) { return {Kind::Error, nullptr, {}, std::move(text)}; }
  bool failed() const { return kind == Kind::Error; }
};

using Reply = std::function<void(Answer)>;

// Which window's calls have an effect.
enum class Caller { Any, Main, Picker };

// The JSON type a named argument must have.
enum class ArgType { String, StringOrNull, Boolean, Uint32, StringArray };

struct Arg {
  const char* name;
  ArgType type;
};

// One row of the command table. A command either answers at once (`run`) or
// answers later through the reply (`wait`): once the person has answered, or
// once its work off the main loop is done. Make rows with `immediate` and
// `waiting` below.
struct Command {
  std::string name;
  Caller caller = Caller::Any;
  // What a call from another window answers: null (the call does nothing) or this error.
  std::string wrong_caller_error;
  std::vector<Arg> args;
  std::function<Answer(Context&, const Call&)> run;
  std::function<void(Context&, const Call&, Reply)> wait;
};

using Run = std::function<Answer(Context&, const Call&)>;
using Wait = std::function<void(Context&, const Call&, Reply)>;

// Make a row for a command that answers at once.
inline Command immediate(std::string name, Caller caller, std::vector<Arg> args, Run run,
                         std::string wrong_caller_error = "") {
  return {std::move(name), caller, std::move(wrong_caller_error), std::move(args), std::move(run), nullptr};
}

// Make a row for a command that answers later through its reply.
inline Command waiting(std::string name, Caller caller, std::vector<Arg> args, Wait wait,
                       std::string wrong_caller_error = "") {
  return {std::move(name), caller, std::move(wrong_caller_error), std::move(args), nullptr, std::move(wait)};
}

}  // namespace loomwell

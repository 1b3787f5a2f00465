/*
 * Sends commands through the harness from a named window, then checks whether each is refused,
 * what value it answers, and the main window's title afterwards.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "values.h"

namespace loomwell {
namespace {

struct Outcome {
  Answer answer;
  std::string title;
};

// Each call uses a fresh Harness, so a title set by one case cannot carry into the next.
Outcome call(const std::string& command, const std::string& window, Json args) {
  testing::Harness host;
  Answer got = host.call(command, std::move(args), std::nullopt, {}, window);
  return {got, host.shell.title};
}

struct Case {
  const char* what;
  const char* command;
  const char* window;
  const char* args;
  bool fails;
  const char* title;  // the window title afterwards
};

TEST(Channel, ChecksNamesArgumentsAndCallers) {
  // 4294967296 is one past the largest 32-bit unsigned value. A string-or-null argument left out
  // is accepted, but a number there is refused. The picker's set_title does not fail, yet it
  // leaves the title unchanged.
  const Case cases[] = {
      {"unknown command", "format_disk", "main", "{}", true, "Loomwell 2027"},
      {"missing required argument", "set_title", "main", "{}", true, "Loomwell 2027"},
      {"mistyped argument", "set_title", "main", R"({"title": 7})", true, "Loomwell 2027"},
      {"number too big for 32 bits", "close_heard", "main", R"({"round": 4294967296})", true, "Loomwell 2027"},
      {"negative round", "close_heard", "main", R"({"round": -1})", true, "Loomwell 2027"},
      {"string-or-null left out", "file_state", "main", R"({"edited": true})", false, "Loomwell 2027"},
      {"string-or-null mistyped", "file_state", "main", R"({"edited": true, "path": 3})", true, "Loomwell 2027"},
      {"title from the main window", "set_title", "main", R"({"title": "Corner Shop"})", false, "Corner Shop"},
      {"title from the picker is ignored", "set_title", "picker", R"({"title": "Hijack"})", false, "Loomwell 2027"},
      {"app info from any window", "app_info", "picker", "{}", false, "Loomwell 2027"},
  };
  for (const Case& c : cases) {
    // Labels any failure below with the case's description.
    SCOPED_TRACE(c.what);
    const Outcome out = call(c.command, c.window, Json::parse(c.args));
    // On a mismatch, prints the refusal's message.
    EXPECT_EQ(out.answer.failed(), c.fails) << out.answer.error;
    if (!c.fails) {
      EXPECT_EQ(out.answer.kind, Answer::Kind::Value);
    }
    EXPECT_EQ(out.title, c.title);
  }
}

TEST(Channel, AnswersAppInfoAndNullForCommandsWithoutResult) {
  // app_info answers the version and "Linux" as the system.
  EXPECT_EQ(call("app_info", "main", Json::object()).answer.value, Json({{"version", kVersion}, {"system", "Linux"}}));
  // A set_title from the picker answers null rather than failing.
  EXPECT_TRUE(call("set_title", "picker", {{"title", "x"}}).answer.value.is_null());
}

}  // namespace
}  // namespace loomwell

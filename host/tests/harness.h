// The host's state, a fake desktop and the whole command table, for tests that
// send calls the way a page would.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <glib.h>

#include "channel.h"
#include "commands.h"
#include "fake_shell.h"
#include "project_file.h"
#include "state.h"

namespace loomwell::testing {

struct Harness {
  State state;
  FakeShell shell;
  Context ctx{state, shell};
  CommandTable table{command_table()};

  // Send a call; `reply` receives the answer, at once or when a waiting command finishes.
  void send(const std::string& command, Json args, const Reply& reply, std::optional<Bytes> bytes = std::nullopt,
            std::map<std::string, std::string> headers = {}, const std::string& window = "main") {
    std::optional<Body> body;
    if (bytes) body.emplace(std::move(*bytes));
    table.dispatch(ctx, Call{command, window, std::move(args), std::move(body), std::move(headers)}, reply);
  }

  // Send a call that needs no person and return its answer, running the main
  // loop meanwhile for commands that answer from a worker.
  Answer call(const std::string& command, Json args, std::optional<Bytes> bytes = std::nullopt,
              std::map<std::string, std::string> headers = {}, const std::string& window = "main") {
    std::optional<Answer> got;
    send(command, std::move(args), [&](Answer a) { got = std::move(a); }, std::move(bytes), std::move(headers), window);
    while (!got) g_main_context_iteration(nullptr, TRUE);
    return *got;
  }

  // Open a project file as the Open dialog does, running the main loop until it answers.
  Answer open(const std::string& path) {
    std::optional<Answer> got;
    open_project(ctx, path, [&](Answer a) { got = std::move(a); });
    while (!got) g_main_context_iteration(nullptr, TRUE);
    return *got;
  }
};

}  // namespace loomwell::testing

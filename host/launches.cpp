#include "launches.h"

#include <utility>

#include <glib.h>

#include "last_file.h"
#include "paths.h"
#include "project_file.h"
#include "state.h"

namespace loomwell {

void Incoming::set_launch(std::string path) {
  std::lock_guard lock(launch_lock_);
  launch_ = std::move(path);
}

void Incoming::mark_asked() {
  std::lock_guard lock(asked_lock_);
  asked_ = true;
}

bool Incoming::has_launch() {
  std::lock_guard lock(launch_lock_);
  return launch_.has_value();
}

std::optional<std::string> Incoming::take_launch() {
  std::lock_guard lock(launch_lock_);
  return std::exchange(launch_, std::nullopt);
}

std::optional<std::string> Incoming::take_arrival() {
  std::lock_guard lock(arrival_lock_);
  return std::exchange(arrival_, std::nullopt);
}

void Incoming::deliver(std::string path, const std::function<void()>& announce) {
  // Holding the flag's lock orders this against launch_file, which marks the
  // page as asking before it empties the launch slot: a file is never left
  // in a slot nobody will look at.
  std::lock_guard asked(asked_lock_);
  if (!asked_) return set_launch(std::move(path));
  {
    std::lock_guard lock(arrival_lock_);
    arrival_ = std::move(path);
  }
  announce();
}

namespace {

// Turn a "file:" address into a local path; nothing for one on another machine or not a file address.
std::optional<std::string> local_path_of(const std::string& address) {
  g_autofree char* host = nullptr;
  g_autofree char* path = g_filename_from_uri(address.c_str(), &host, nullptr);
  if (!path || (host && g_strcmp0(host, "localhost") != 0)) return std::nullopt;
  return std::string(path);
}

bool has_file_scheme(const std::string& argument) {
  g_autofree char* scheme = g_uri_parse_scheme(argument.c_str());
  return scheme && g_ascii_strcasecmp(scheme, "file") == 0;
}

// Answer the project file at `path`, or null when there is none.
void open_if_any(Context& ctx, const std::optional<std::string>& path, Reply reply) {
  if (path) open_project(ctx, *path, std::move(reply));
  else reply(Answer::none());
}

Answer missing(const std::string& text) { return Answer::of({{"missing", text}}); }

// Open the recorded last file, or tell the page which file is gone.
void last_file(Context& ctx, const Call&, Reply reply) {
  const auto path = recorded_last_file();
  if (!path) return reply(Answer::none());
  if (!g_file_test(path->c_str(), G_FILE_TEST_IS_REGULAR)) {
    const std::string name = last_component(*path);
    return reply(missing(name.empty() ? *path : name));
  }
  open_project(ctx, *path, [path = *path, reply](Answer opened) {
    reply(opened.failed() ? missing(path) : std::move(opened));
  });
}

}  // namespace

std::optional<std::string> find_file_in_command_line(const std::vector<std::string>& argv, const std::string& cwd) {
  for (std::size_t i = 1; i < argv.size(); ++i) {
    const std::string& argument = argv[i];
    if (argument.rfind('-', 0) == 0) continue;
    std::optional<std::string> path = argument;
    if (has_file_scheme(argument)) path = local_path_of(argument);
    if (!path) continue;
    if (!g_path_is_absolute(path->c_str())) path = join_path(cwd, *path);
    if (g_file_test(path->c_str(), G_FILE_TEST_IS_REGULAR)) return path;
  }
  return std::nullopt;
}

void receive_launch(Context& ctx, const std::vector<std::string>& argv, const std::string& cwd) {
  ctx.shell.bring_main_forward();
  auto file = find_file_in_command_line(argv, cwd);
  if (!file) return;
  ctx.state.incoming.deliver(std::move(*file), [&ctx] {
    ctx.shell.bring_main_forward();
    ctx.shell.run_in_page(kArrivalScript);
  });
}

std::vector<Command> launch_commands() {
  return {
      waiting("launch_file", Caller::Any, {},
              [](Context& ctx, const Call&, Reply reply) {
                ctx.state.incoming.mark_asked();
                open_if_any(ctx, ctx.state.incoming.take_launch(), std::move(reply));
              }),
      waiting("take_incoming", Caller::Any, {},
              [](Context& ctx, const Call&, Reply reply) {
                open_if_any(ctx, ctx.state.incoming.take_arrival(), std::move(reply));
              }),
      waiting("last_file", Caller::Any, {}, last_file),
  };
}

}  // namespace loomwell

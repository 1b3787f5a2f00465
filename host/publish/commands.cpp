/*
 * Turns the page's publishing calls into work on worker threads. Each command checks its
 * connection arguments on the main loop, then runs the login lookup and the publish, test or
 * secret-store change through off_main_loop, whose answer becomes the reply. Publishing is the one
 * shared object. begin and end bracket the single publish allowed, the worker reports progress
 * while the page polls it, and publish_cancel sets the flag the publish reads.
 */
#include "commands.h"

#include <cstring>

#include <gtk/gtk.h>

#include "file_order.h"
#include "ledger.h"
#include "paths.h"
#include "proof.h"
#include "secrets.h"
#include "state.h"

namespace loomwell::publish {

Publishing::~Publishing() {
  // A publish still running when the program ends stops first, so its thread never outlives this.
  cancel_ = true;
  // Blocks until the worker's end() clears running_; the predicate makes the wait return at once
  // when no publish runs.
  std::unique_lock lock(lock_);
  ended_.wait(lock, [this] { return !running_; });
}

// Clears the previous publish's progress and any cancel request left from before, so a cancel sent
// while idle does not stop the next publish.
bool Publishing::begin() {
  std::lock_guard lock(lock_);
  if (running_) return false;
  running_ = true;
  progress_ = Progress{};
  cancel_ = false;
  return true;
}

void Publishing::end() {
  {
    std::lock_guard lock(lock_);
    running_ = false;
  }
  // Notified after the lock is released, so the destructor's wait can take the lock straight away.
  ended_.notify_all();
}

void Publishing::report(const Progress& progress) {
  std::lock_guard lock(lock_);
  progress_ = progress;
}

Json Publishing::progress() const {
  std::lock_guard lock(lock_);
  return {{"running", running_},
          {"filesDone", progress_.files_done},
          {"filesTotal", progress_.files_total},
          {"bytesDone", progress_.bytes_done},
          {"bytesTotal", progress_.bytes_total}};
}

void Publishing::choose_key(const std::string& path) {
  std::lock_guard lock(lock_);
  keys_.insert(path_key(path));
}

bool Publishing::key_chosen(const std::string& path) const {
  std::lock_guard lock(lock_);
  return keys_.count(path_key(path)) > 0;
}

// An empty body yields an empty list, not nothing; a length running past the end, or a name
// without its data, yields nothing.
std::optional<std::vector<SiteFile>> site_files(const Body& body) {
  std::vector<SiteFile> files;
  std::size_t at = 0;
  const auto piece = [&](std::string& out) {
    if (body.size() - at < 4) return false;
    std::uint32_t length = 0;
    // Bytes are read from at+3 down to at, so the first is least significant: 05 00 00 00 gives
    // length 5, and 00 01 00 00 gives 256.
    for (int i = 3; i >= 0; --i) length = (length << 8) | body.data()[at + i];
    at += 4;
    if (body.size() - at < length) return false;
    out.assign(reinterpret_cast<const char*>(body.data()) + at, length);
    at += length;
    return true;
  };
  while (at < body.size()) {
    SiteFile file;
    if (!piece(file.name) || !piece(file.data)) return std::nullopt;
    files.push_back(std::move(file));
  }
  return files;
}

namespace {

// Read the connection from a call's arguments; answers "" or what is wrong with them.
std::string read_server(const Json& args, Server& server) {
  const auto kind = kind_named(args.value("kind", ""));
  if (!kind) return "Choose how to connect: SFTP, FTP with TLS or plain FTP.";
  server.kind = *kind;
  server.host = args.value("host", "");
  server.user = args.value("user", "");
  server.folder = args.value("folder", "");
  server.address = args.value("address", "");
  const Json port = args.value("port", Json());
  // Only a JSON unsigned integer is taken; a string, a negative number or a missing port becomes
  // 0, which the range check below refuses.
  server.port = port.is_number_unsigned() ? port.get<int>() : 0;
  const auto plain = [](const std::string& text) {
    for (const unsigned char c : text)
      if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
    return true;
  };
  // The host must also be non-empty and free of spaces, slashes and @, so no user or path can ride
  // along in it.
  if (server.host.empty() || !plain(server.host) || server.host.find_first_of(" /@") != std::string::npos)
    return "Give the server's name, e.g. ftp.example.com.";
  if (server.port < 1 || server.port > 65535) return "The port is a number from 1 to 65535.";
  if (!plain(server.user)) return "The user name holds a character servers do not accept.";
  if (!plain(server.folder) || has_parent_component(server.folder))
    return "The folder on the server holds a character or \u201c..\u201d that Loomwell does not send.";
  if (!server.address.empty() && !is_web_address(server.address))
    return "The website's address starts with https:// or http://.";
  return "";
}

Json outcome_json(const Outcome& outcome) {
  // Indexed by the numeric value of outcome.end, so this list must follow the order of that
  // enumeration's members.
  static const char* const kEnds[] = {"live", "not-shown", "uploaded", "nothing-changed", "new-identity", "failed",
                                      "cancelled"};
  return {{"end", kEnds[static_cast<int>(outcome.end)]}, {"text", outcome.text}, {"identity", outcome.identity},
          {"filesSent", outcome.files_sent}, {"bytesSent", outcome.bytes_sent}};
}

const std::vector<Arg> kConnection = {{"kind", ArgType::String}, {"host", ArgType::String}, {"port", ArgType::Uint32},
                                      {"user", ArgType::String}};

// Prepare a publish or a connection test from a call; answers "" or the refusal.
std::string prepare(Context& ctx, const Call& call, Job& job) {
  if (std::string wrong = read_server(call.args, job.server); !wrong.empty()) return wrong;
  // A missing or non-string keyFile means no key file, which needs no earlier choice.
  const std::string key = call.args.value("keyFile", Json()).is_string() ? call.args.at("keyFile").get<std::string>() : "";
  // A key path counts only if this run's dialog recorded it through choose_key; keys_ lives in
  // memory only.
  if (!key.empty() && !ctx.state.publishing.key_chosen(key)) return "Choose the key file in Loomwell's dialog.";
  job.login.key_file = key;
  return "";
}

// Look up the secret and the accepted identity, then run `step` on the job (on a worker).
Answer with_login(Job job, const std::string& accept,
                  const std::function<Answer(Job&, const Ledger&)>& step) {
  // Runs on a worker: the ledger file and the kept password are read afresh for each call, so a
  // change made since the last one is seen.
  const Ledger ledger = user_ledger();
  job.login.password = kept_secret(job.server).value_or("");
  job.accepted = ledger.identity(job.server);
  // A new identity is taken only when none was accepted before; a changed one is never waved through.
  if (job.accepted.empty() && !accept.empty()) {
    if (std::string error = ledger.accept(job.server, accept); !error.empty()) return Answer::fail(error);
    job.accepted = accept;
  }
  return step(job, ledger);
}

std::string accepted_arg(const Call& call) {
  return call.args.value("accept", Json()).is_string() ? call.args.at("accept").get<std::string>() : "";
}

void publish_start(Context& ctx, const Call& call, Reply reply) {
  const auto header = call.headers.find("x-publish");
  // Every refusal below comes before begin(), so a rejected call never marks a publish as running.
  if (!call.bytes || header == call.headers.end()) return reply(Answer::fail("publish_start expects the website's files."));
  Call described = call;
  described.args = Json::parse(decode_form_value(header->second), nullptr, false);
  if (!described.args.is_object()) return reply(Answer::fail("publish_start expects the connection as JSON."));
  Job job;
  if (std::string wrong = prepare(ctx, described, job); !wrong.empty()) return reply(Answer::fail(wrong));
  auto files = site_files(*call.bytes);
  if (!files) return reply(Answer::fail("publish_start expects the website's files."));
  job.files = std::move(*files);
  if (std::string refused = name_refusal(job.files); !refused.empty()) return reply(Answer::fail(refused));
  Publishing& publishing = ctx.state.publishing;
  // Past this point end() must run; the worker calls it after with_login returns, whatever the
  // answer.
  if (!publishing.begin()) return reply(Answer::fail("Loomwell is already publishing."));
  const std::string project = described.args.value("project", "");
  off_main_loop(
      [&publishing, job = std::move(job), project, accept = accepted_arg(described)]() {
        Answer answer = with_login(job, accept, [&](Job& ready, const Ledger& ledger) {
          ready.last = ledger.record(project, ready.server);
          const Outcome outcome = publish::publish(ready, publishing.cancelled(),
                                                   [&](const Progress& progress) { publishing.report(progress); });
          // A record is kept only when the outcome brings one; otherwise the earlier record stays.
          if (outcome.record) ledger.keep_record(project, ready.server, *outcome.record);
          return Answer::of(outcome_json(outcome));
        });
        publishing.end();
        return answer;
      },
      std::move(reply));
}

void publish_test(Context& ctx, const Call& call, Reply reply) {
  // A test does not call begin(), so it may run while a publish is in flight, and it reports no
  // progress.
  Job job;
  if (std::string wrong = prepare(ctx, call, job); !wrong.empty()) return reply(Answer::fail(wrong));
  off_main_loop(
      [job = std::move(job), accept = accepted_arg(call)]() {
        return with_login(job, accept, [](Job& ready, const Ledger&) {
          return Answer::of(outcome_json(test_connection(ready)));
        });
      },
      std::move(reply));
}

void keep_login(Context&, const Call& call, Reply reply) {
  Server server;
  if (std::string wrong = read_server(call.args, server); !wrong.empty()) return reply(Answer::fail(wrong));
  off_main_loop(
      [server, secret = call.args.at("secret").get<std::string>()]() {
        const std::string error = keep_secret(server, secret);
        return error.empty() ? Answer::none() : Answer::fail("The desktop's secret store did not keep the password: " + error);
      },
      std::move(reply));
}

void forget_connection(Context&, const Call& call, Reply reply) {
  Server server;
  if (std::string wrong = read_server(call.args, server); !wrong.empty()) return reply(Answer::fail(wrong));
  off_main_loop(
      [server]() {
        // The ledger's forget reports nothing, so only a failure of the secret store reaches the
        // page.
        user_ledger().forget_identity(server);
        const std::string error = forget_secret(server);
        return error.empty() ? Answer::none() : Answer::fail("The desktop's secret store did not remove the password: " + error);
      },
      std::move(reply));
}

void choose_key_file(Context& ctx, const Call&, Reply reply) {
  // The chooser is held by this reference until the response handler drops it; it starts in ~/.ssh
  // when that folder exists.
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new("Choose the private key file", ctx.shell.dialog_parent(),
                                                              GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
  g_autofree gchar* ssh = g_build_filename(g_get_home_dir(), ".ssh", nullptr);
  if (g_file_test(ssh, G_FILE_TEST_IS_DIR)) gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), ssh);
  // Heap-allocated and handed to the signal with a destroy notify, so it is deleted when the
  // handler is disconnected as the chooser goes.
  struct Asked {
    Publishing& publishing;
    Reply reply;
  };
  g_signal_connect_data(
      chooser, "response",
      G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
        auto& asked = *static_cast<Asked*>(data);
        g_autofree char* path =
            response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)) : nullptr;
        // The path is recorded before replying, so a publish sent in answer to this reply already
        // passes key_chosen.
        if (path) asked.publishing.choose_key(path);
        asked.reply(path ? Answer::of(path) : Answer::none());
        // Last, because dropping the chooser may disconnect the handler and delete asked; nothing
        // reads asked after this.
        g_object_unref(dialog);
      }),
      new Asked{ctx.state.publishing, std::move(reply)}, +[](gpointer data, GClosure*) { delete static_cast<Asked*>(data); },
      GConnectFlags(0));
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

}  // namespace

std::vector<Command> publish_commands() {
  const std::string mine = "Only Loomwell's own window may publish.";
  std::vector<Arg> with_secret = kConnection;
  with_secret.push_back({"secret", ArgType::String});
  return {
      waiting("publish_start", Caller::Main, {}, publish_start, mine),
      immediate("publish_progress", Caller::Main, {},
                [](Context& ctx, const Call&) { return Answer::of(ctx.state.publishing.progress()); }, mine),
      immediate("publish_cancel", Caller::Main, {},
                [](Context& ctx, const Call&) {
                  // Only sets the flag; with no publish running, the next begin() clears it again.
                  ctx.state.publishing.cancel();
                  return Answer::none();
                }, mine),
      waiting("publish_test", Caller::Main, kConnection, publish_test, mine),
      waiting("publish_keep_login", Caller::Main, with_secret, keep_login, mine),
      waiting("publish_forget", Caller::Main, kConnection, forget_connection, mine),
      waiting("publish_choose_key", Caller::Main, {}, choose_key_file, mine),
  };
}

}  // namespace loomwell::publish

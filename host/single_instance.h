// One copy of the program per session: the first launch owns a name on the
// D-Bus session bus; later launches hand their command line to it and end.
#pragma once

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gio/gio.h>

namespace loomwell {

// The bus name, object path and interface the launches speak.
std::string single_instance_bus_name();
std::string single_instance_object_path(const std::string& bus_name);
inline constexpr const char* kSingleInstanceInterface = "org.SingleInstance.DBus";

class SingleInstance {
 public:
  // How start() went for this launch.
  enum class Role {
    First,       // this launch owns the name and answers later launches
    HandedOver,  // a running copy took this command line; end with status 0
    Alone,       // no session bus: run without the hand-over
    Failed,      // the running copy could not be reached; see error()
  };
  using Receiver = std::function<void(const std::vector<std::string>& argv, const std::string& cwd)>;

  SingleInstance() = default;
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Own the bus name, or hand `argv` and `cwd` to the copy that owns it. Never
  // starts a bus of its own, and needs no display.
  Role start(const std::vector<std::string>& argv, const std::string& cwd);
  // Why handing over failed.
  const std::string& error() const { return error_; }
  // Pass every later launch, including any that came before this call, to
  // `receiver` on the main loop.
  void receive_with(Receiver receiver);

 private:
  static void on_method_call(GDBusConnection*, const char* sender, const char* path, const char* interface,
                             const char* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                             gpointer self);
  bool claim_name(const std::string& bus_name);
  Role hand_over(const std::string& bus_name, const std::vector<std::string>& argv, const std::string& cwd);
  void receive(std::vector<std::string> argv, std::string cwd);

  GDBusConnection* connection_ = nullptr;
  guint registration_ = 0;
  // Later launches are answered on a thread of their own, so a busy main loop
  // never keeps them waiting; what they bring is handed to the main loop.
  GMainContext* bus_context_ = nullptr;
  GMainLoop* bus_loop_ = nullptr;
  std::thread bus_thread_;
  std::string error_;
  // Used only on the main loop.
  Receiver receiver_;
  std::vector<std::pair<std::vector<std::string>, std::string>> early_;
};

}  // namespace loomwell

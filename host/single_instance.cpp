/*
 * Keeps one running copy per session by owning a name on the D-Bus session bus. start() connects
 * without ever launching a bus, registers an object with one method, and then requests the name.
 * The winner answers calls on a private main loop in its own thread. A loser drops its object and
 * calls that method on the owner with its argv and working folder. Calls that arrive on the bus
 * thread are passed to the global default main context and go through receive(), which holds them
 * in early_ until receive_with() sets a receiver.
 */
#include "single_instance.h"

#include <sys/stat.h>

#include <algorithm>

#include "paths.h"
#include "values.h"

namespace loomwell {

namespace {

// Must match the method name in kInterfaceXml; the interface name must match
// kSingleInstanceInterface, which hand_over() calls.
constexpr const char* kMethod = "ExecuteCallback";
constexpr const char* kInterfaceXml =
    "<node><interface name='org.SingleInstance.DBus'><method name='ExecuteCallback'>"
    "<arg name='argv' type='as' direction='in'/><arg name='cwd' type='s' direction='in'/>"
    "</method></interface></node>";
// RequestName: fail at once rather than wait in line for the name.
constexpr guint32 kDoNotQueue = 4;
// RequestName reply codes from the D-Bus specification: 1 means this connection became the owner,
// and 4 means it already owned the name; any other code means another connection holds it.
constexpr guint32 kPrimaryOwner = 1, kAlreadyOwner = 4;

// Find the session bus's address without starting a bus: GLib would launch
// one that outlives this process when no bus is running.
std::string session_bus_address() {
  // An empty variable is treated as unset.
  const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return address;
  const char* runtime = g_getenv("XDG_RUNTIME_DIR");
  if (!runtime || !g_path_is_absolute(runtime)) return "";
  const std::string socket = join_path(runtime, "bus");
  struct stat info {};
  // Only an existing socket at $XDG_RUNTIME_DIR/bus counts; anything else gives "", which makes
  // start() answer Alone.
  if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return "";
  // Escaped by D-Bus address rules, so a path with special characters still parses.
  g_autofree char* escaped = g_dbus_address_escape_value(socket.c_str());
  return std::string("unix:path=") + escaped;
}

}  // namespace

std::string single_instance_bus_name() { return std::string(kAppId) + ".SingleInstance"; }

// Object path elements allow only letters, digits and underscores: "a.b-c.SingleInstance" becomes
// "/a/b_c/SingleInstance".
std::string single_instance_object_path(const std::string& bus_name) {
  std::string path = "/" + bus_name;
  std::replace(path.begin(), path.end(), '.', '/');
  std::replace(path.begin(), path.end(), '-', '_');
  return path;
}

// Unregisters first, so no new calls are dispatched to this object, then stops the bus thread
// before its loop and context are freed; the connection goes last. Each step is skipped when
// start() never made it.
SingleInstance::~SingleInstance() {
  if (registration_) g_dbus_connection_unregister_object(connection_, registration_);
  if (bus_thread_.joinable()) {
    // Makes g_main_loop_run return on the bus thread; join then waits for it.
    g_main_loop_quit(bus_loop_);
    bus_thread_.join();
  }
  g_clear_pointer(&bus_loop_, g_main_loop_unref);
  g_clear_pointer(&bus_context_, g_main_context_unref);
  g_clear_object(&connection_);
}

SingleInstance::Role SingleInstance::start(const std::vector<std::string>& argv, const std::string& cwd) {
  const std::string address = session_bus_address();
  // No bus address means Alone, with no error.
  if (address.empty()) return Role::Alone;
  // The message-bus flag performs the bus handshake, giving the connection a unique name so that
  // it can request names.
  connection_ = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  // A failed connection also means Alone; the error is not collected.
  if (!connection_) return Role::Alone;

  // The object is in place before the name is ours, so no launch finds the
  // name without an answer behind it.
  const std::string bus_name = single_instance_bus_name();
  // node->interfaces[0] is the only interface in kInterfaceXml.
  g_autoptr(GDBusNodeInfo) node = g_dbus_node_info_new_for_xml(kInterfaceXml, nullptr);
  static const GDBusInterfaceVTable vtable = {on_method_call, nullptr, nullptr, {}};
  // Calls are dispatched in the context that was the thread's default at registration.
  bus_context_ = g_main_context_new();
  g_main_context_push_thread_default(bus_context_);
  registration_ = g_dbus_connection_register_object(connection_, single_instance_object_path(bus_name).c_str(),
                                                    node->interfaces[0], &vtable, this, nullptr, nullptr);
  g_main_context_pop_thread_default(bus_context_);
  // Calls that arrive before the loop runs wait in bus_context_.
  if (claim_name(bus_name)) {
    bus_loop_ = g_main_loop_new(bus_context_, FALSE);
    bus_thread_ = std::thread([loop = bus_loop_] { g_main_loop_run(loop); });
    return Role::First;
  }
  // error_ is set only when RequestName got no reply; an empty error_ means another copy holds the
  // name.
  if (!error_.empty()) {
    // The bus would not say who owns the name: go on without the hand-over.
    error_.clear();
    return Role::Alone;
  }
  return hand_over(bus_name, argv, cwd);
}

// True when this connection owns the name; false with error_ empty when another holds it; false
// with error_ set when the call itself failed.
bool SingleInstance::claim_name(const std::string& bus_name) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
      g_variant_new("(su)", bus_name.c_str(), kDoNotQueue), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1,
      nullptr, &error);
  if (!reply) {
    error_ = error->message;
    return false;
  }
  guint32 code = 0;
  g_variant_get(reply, "(u)", &code);
  return code == kPrimaryOwner || code == kAlreadyOwner;
}

// This launch will not answer calls, so its object and unused context go before the call is
// forwarded.
SingleInstance::Role SingleInstance::hand_over(const std::string& bus_name, const std::vector<std::string>& argv,
                                              const std::string& cwd) {
  g_dbus_connection_unregister_object(connection_, registration_);
  registration_ = 0;
  g_clear_pointer(&bus_context_, g_main_context_unref);
  GVariantBuilder args;
  g_variant_builder_init(&args, G_VARIANT_TYPE("as"));
  for (const std::string& arg : argv) g_variant_builder_add(&args, "s", arg.c_str());
  g_autoptr(GError) error = nullptr;
  // No reply type is expected. NO_AUTO_START stops the bus from starting a service for the name if
  // its owner has just left.
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      connection_, bus_name.c_str(), single_instance_object_path(bus_name).c_str(), kSingleInstanceInterface, kMethod,
      g_variant_new("(ass)", &args, cwd.c_str()), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr, &error);
  if (reply) return Role::HandedOver;
  // For example, the owner may have exited between RequestName and this call.
  error_ = std::string("failed to forward arguments to the running instance: ") + error->message;
  return Role::Failed;
}

// Runs on the main loop. early_ is emptied by exchange before the replay, so queued launches are
// delivered once, in arrival order.
void SingleInstance::receive_with(Receiver receiver) {
  receiver_ = std::move(receiver);
  for (const auto& [argv, cwd] : std::exchange(early_, {})) receiver_(argv, cwd);
}

// Main loop only; launches arriving before receive_with() are queued rather than lost.
void SingleInstance::receive(std::vector<std::string> argv, std::string cwd) {
  if (receiver_) receiver_(argv, cwd);
  else early_.emplace_back(std::move(argv), std::move(cwd));
}

// Runs on the bus thread, so it must not touch receiver_ or early_, which belong to the main loop.
void SingleInstance::on_method_call(GDBusConnection*, const char*, const char*, const char*, const char*,
                                    GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
  // The connection has already checked the call against the interface: one method, (as, s).
  g_autofree const char** strings = nullptr;
  const char* cwd = nullptr;
  // "^a&s" gives a newly allocated array of strings borrowed from parameters, and "&s" borrows
  // cwd; both die with parameters.
  g_variant_get(parameters, "(^a&s&s)", &strings, &cwd);
  struct Launch {
    SingleInstance* instance;
    std::vector<std::string> argv;
    std::string cwd;
  };
  // Copies into owned strings; g_strv_length counts up to the array's null terminator.
  auto* launch = new Launch{static_cast<SingleInstance*>(self),
                            {strings, strings + g_strv_length(const_cast<char**>(strings))}, cwd};
  // A null context means the global default context, so receive() runs on the main loop; the
  // destroy notify deletes the Launch after the one run.
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) {
        auto* l = static_cast<Launch*>(data);
        l->instance->receive(std::move(l->argv), std::move(l->cwd));
        return G_SOURCE_REMOVE;
      },
      launch, [](gpointer data) { delete static_cast<Launch*>(data); });
  // Replies at once with no value, so the later launch can end without waiting for a busy main
  // loop.
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

}  // namespace loomwell

/*
 * Tests the single-instance handover: the bus name and object path derived from the application
 * identifier, running alone when no session bus can be reached, and a later launch passing its
 * arguments and working folder to the first copy. PrivateBus starts a throwaway bus daemon for
 * each test. later_launch runs the second copy on a thread while the test thread turns the default
 * main context, so the first copy can answer the call on this thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <gio/gio.h>

#include "scoped_env.h"
#include "scratch_folder.h"
#include "single_instance.h"

namespace loomwell {
namespace {

using Role = SingleInstance::Role;

TEST(SingleInstanceBus, NamesFollowTheApplicationIdentifier) {
  EXPECT_EQ(single_instance_bus_name(), "org.loomwell.Loomwell.SingleInstance");
  EXPECT_EQ(single_instance_object_path("org.loomwell.Loomwell.SingleInstance"), "/org/loomwell/Loomwell/SingleInstance");
  // Dots become slashes and the hyphen becomes an underscore: "com.corner-shop.App.SingleInstance"
  // gives "/com/corner_shop/App/SingleInstance".
  EXPECT_EQ(single_instance_object_path("com.corner-shop.App.SingleInstance"), "/com/corner_shop/App/SingleInstance");
}

TEST(SingleInstanceBus, WithoutASessionBusTheProgramRunsAlone) {
  testing::ScratchFolder runtime;
  testing::ScopedEnv no_address("DBUS_SESSION_BUS_ADDRESS", nullptr);
  // With the address unset, pointing the runtime folder at an empty scratch folder leaves GDBus no
  // socket to find there.
  testing::ScopedEnv empty_runtime("XDG_RUNTIME_DIR", runtime.path.c_str());
  SingleInstance instance;
  EXPECT_EQ(instance.start({"loomwell"}, "/"), Role::Alone);
}

// A private session bus for one test, stopped with its daemon afterwards.
struct PrivateBus : ::testing::Test {
  // Declared before `bus`, so it is destroyed after the destructor takes the bus down, and any
  // address the daemon set is put back.
  testing::ScopedEnv keep_address{"DBUS_SESSION_BUS_ADDRESS", nullptr};
  GTestDBus* bus = g_test_dbus_new(G_TEST_DBUS_NONE);

  PrivateBus() { g_test_dbus_up(bus); }
  ~PrivateBus() override {
    g_test_dbus_down(bus);
    g_object_unref(bus);
  }

  // Start a later launch on its own thread while this thread runs the main
  // loop, where the first copy takes in what it was handed.
  Role later_launch(const std::vector<std::string>& argv, const std::string& cwd, std::string* error = nullptr) {
    std::atomic<bool> done{false};
    Role role = Role::Alone;
    std::thread launch([&] {
      SingleInstance later;
      role = later.start(argv, cwd);
      if (error) *error = later.error();
      done = true;
      // Wakes the blocking iteration below so it sees `done` and the loop ends.
      g_main_context_wakeup(nullptr);
    });
    while (!done) g_main_context_iteration(nullptr, TRUE);
    launch.join();
    while (g_main_context_iteration(nullptr, FALSE)) continue;
    return role;
  }
};

TEST_F(PrivateBus, ALaterLaunchHandsItsWholeCommandLineToTheFirst) {
  SingleInstance first;
  ASSERT_EQ(first.start({"loomwell"}, "/"), Role::First);
  std::vector<std::pair<std::vector<std::string>, std::string>> received;
  const auto receive = [&](const std::vector<std::string>& argv, const std::string& cwd) {
    received.emplace_back(argv, cwd);
  };

  // A launch that comes before the first copy is ready waits for it.
  EXPECT_EQ(later_launch({"loomwell", "Early.loomwell"}, "/home/a"), Role::HandedOver);
  // The early launch already counts as handed over, yet nothing arrives until a receiver is set;
  // by the end it arrives first, in launch order.
  EXPECT_TRUE(received.empty());
  first.receive_with(receive);
  EXPECT_EQ(later_launch({"/usr/bin/loomwell", "--verbose", "My Shop.loomwell"}, "/home/a/café"), Role::HandedOver);

  using Received = decltype(received);
  EXPECT_EQ(received, (Received{{{"loomwell", "Early.loomwell"}, "/home/a"},
                                {{"/usr/bin/loomwell", "--verbose", "My Shop.loomwell"}, "/home/a/café"}}));
}

TEST_F(PrivateBus, AnOwnerThatDoesNotAnswerEndsTheLaterLaunchWithTheBusError) {
  // Someone holds the name but offers no object behind it.
  g_autoptr(GDBusConnection) squatter = g_dbus_connection_new_for_address_sync(
      g_test_dbus_get_bus_address(bus),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  ASSERT_NE(squatter, nullptr);
  // Takes the name on the bus without exporting any object, so the later launch finds an owner
  // that cannot take its call.
  g_autoptr(GVariant) owned = g_dbus_connection_call_sync(
      squatter, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
      g_variant_new("(su)", single_instance_bus_name().c_str(), 4u), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
      nullptr);
  ASSERT_NE(owned, nullptr);

  std::string error;
  EXPECT_EQ(later_launch({"loomwell"}, "/", &error), Role::Failed);
  // rfind at position 0 checks for the prefix; the next check requires the bus's own error text
  // after it.
  EXPECT_EQ(error.rfind("failed to forward arguments to the running instance: ", 0), 0u) << error;
  EXPECT_GT(error.size(), std::string("failed to forward arguments to the running instance: ").size());
}

}  // namespace
}  // namespace loomwell

/*
 * Checks that ArrivalOrder runs readied callbacks in the order their tickets came from arrive(),
 * and that a callback readied during another one's run waits until that one returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arrival_order.h"

namespace loomwell {
namespace {

TEST(ArrivalOrder, RunsCallsInTheOrderTheyArrivedWhateverOrderTheyAreReadyIn) {
  ArrivalOrder order;
  std::vector<std::string> ran;
  const auto first = order.arrive(), second = order.arrive(), third = order.arrive();
  order.ready(third, [&] { ran.push_back("third"); });
  order.ready(second, [&] { ran.push_back("second"); });
  // Third and second are held because first, which comes before them, is not ready.
  EXPECT_TRUE(ran.empty()) << "nothing runs before the first call is ready";
  // Readying first lets the held calls run behind it, in order.
  order.ready(first, [&] { ran.push_back("first"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
  const auto fourth = order.arrive();
  order.ready(fourth, [&] { ran.push_back("fourth"); });
  EXPECT_EQ(ran.back(), "fourth") << "a call whose turn has come runs at once";
}

TEST(ArrivalOrder, ACallReadiedWhileAnotherRunsWaitsForItsTurn) {
  ArrivalOrder order;
  std::vector<std::string> ran;
  const auto first = order.arrive(), second = order.arrive();
  // Second is readied before "first" is pushed; had it run at once, the order would be second,
  // first.
  order.ready(first, [&] {
    order.ready(second, [&] { ran.push_back("second"); });
    ran.push_back("first");
  });
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace loomwell

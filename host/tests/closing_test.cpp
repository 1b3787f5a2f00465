/*
 * Checks three host behaviours: how window titles are cleaned, how the close guard asks the page
 * before closing, and how the curtain shows the main window only once. The guard tests drive a
 * FakeShell whose clock moves only when advance is called, so each timing traced here is exact. A
 * close request runs a script in the page carrying a question number. An unheard question is given
 * up after five seconds, and a yes hides the window at once and closes it two seconds later. Heard
 * notices and answers count only when they carry the current question's number.
 */
#include <gtest/gtest.h>

#include <thread>

#include <glib.h>

#include "closing.h"
#include "commands.h"
#include "fake_shell.h"
#include "state.h"

namespace loomwell {
namespace {

using namespace std::chrono_literals;

// Each case traces one rule. 300 letters are cut to 260. A title of nothing but spaces and
// controls falls back to the default. DEL, NEL and NUL are dropped wherever they stand, and the
// ten leading newlines go before the cut, so the 260 kept are all 'e' and "tail" is lost.
TEST(WindowTitle, DropsControlsCutsAndFallsBack) {
  const struct {
    std::string given, shown;
  } cases[] = {
      {std::string(300, 'a'), std::string(260, 'a')},
      {" \t \t ", "Loomwell 2027"},
      {"", "Loomwell 2027"},
      {"Corner\nShop", "CornerShop"},
      {" *Café Luna - Loomwell 2027 ", " *Café Luna - Loomwell 2027 "},
      {"a\x7f" "b\xc2\x85" "c", "abc"},  // DEL and NEL are control characters
      {std::string("A\0B", 3), "AB"},       // a NUL is dropped, not the end of the title
      {std::string("\0\0", 2), "Loomwell 2027"},
      {std::string(10, '\n') + std::string(260, 'e') + "tail", std::string(260, 'e')},
  };
  for (const auto& c : cases) EXPECT_EQ(window_title(c.given), c.shown) << c.given;
  // 260 characters, not bytes.
  std::string wide;
  // Each é is two bytes, so 270 of them make 540 bytes. The result must still hold 260 characters,
  // where a cut at 260 bytes would leave only 130.
  for (int i = 0; i < 270; ++i) wide += "é";
  EXPECT_EQ(g_utf8_strlen(window_title(wide).c_str(), -1), 260);
}

// The close guard driven as the window manager and the page would drive it.
class CloseGuard : public ::testing::Test {
 protected:
  State state;
  testing::FakeShell shell;

  // guard_close answers false while it holds the close back, and true once the real close may
  // pass, as the yes test shows after close_for_real.
  bool request_close() { return guard_close(state.closing, shell); }
  void heard(std::uint32_t n) { state.closing.hear(n); }
  // closing.answer reports whether `n` is the current question. Only then, and only for yes, does
  // the test close for real, as the page would.
  void answer(std::uint32_t n, bool close) {
    if (state.closing.answer(n) && close) close_for_real(state.closing, shell);
  }
  void SetUp() override { shell.visible = true; }
};

// The second request, while question 1 is still open, runs no new script.
TEST_F(CloseGuard, TwoQuickClosesAskOnce) {
  EXPECT_FALSE(request_close());
  EXPECT_FALSE(request_close());
  EXPECT_EQ(shell.scripts, std::vector<std::string>{"window.__loomwellClose && window.__loomwellClose(1)"});
}

// Without a heard notice, yes still hides the window at once. The close itself waits for the
// two-second timer, so 1999 ms is not enough and 1 ms more is.
TEST_F(CloseGuard, YesWithoutHeardHidesAtOnceAndClosesTwoSecondsLater) {
  request_close();
  answer(1, true);
  EXPECT_FALSE(shell.visible);
  shell.advance(1999ms);
  EXPECT_FALSE(shell.closed);
  shell.advance(1ms);
  EXPECT_TRUE(shell.closed);
  EXPECT_TRUE(request_close());  // the real close now passes the guard
}

// Once the question is heard, the five-second limit no longer applies: ten minutes later the
// window is still shown.
TEST_F(CloseGuard, HeardQuestionWaitsWithoutLimitThenDontSaveCloses) {
  request_close();
  heard(1);
  shell.advance(10min);
  EXPECT_TRUE(shell.visible);
  EXPECT_FALSE(shell.closed);
  answer(1, true);
  shell.advance(2s);
  EXPECT_TRUE(shell.closed);
}

TEST_F(CloseGuard, CancelKeepsTheWindowAndTheNextCloseAsksWithTheNextNumber) {
  request_close();
  heard(1);
  answer(1, false);
  shell.advance(1min);
  EXPECT_TRUE(shell.visible);
  request_close();
  ASSERT_EQ(shell.scripts.size(), 2u);
  EXPECT_EQ(shell.scripts[1], "window.__loomwellClose && window.__loomwellClose(2)");
}

// After the cancel, question 2 is open. hear(1) and answer(1) name the old question, so question
// 2's five-second limit still runs: the window hides at 5 s and closes at 7 s.
TEST_F(CloseGuard, AnswersForOldQuestionsAreIgnored) {
  request_close();
  heard(1);
  answer(1, false);
  request_close();
  heard(1);        // stale: question 2 is still unheard
  answer(1, true);  // stale
  EXPECT_TRUE(shell.visible);
  shell.advance(5s);  // question 2 was never heard: closed anyway
  EXPECT_FALSE(shell.visible);
  shell.advance(2s);
  EXPECT_TRUE(shell.closed);
}

// Hiding comes at exactly 5000 ms, not at 4999 ms.
TEST_F(CloseGuard, SilentPageIsClosedAfterFiveSeconds) {
  request_close();
  shell.advance(4999ms);
  EXPECT_TRUE(shell.visible);
  shell.advance(1ms);
  EXPECT_FALSE(shell.visible);
  shell.advance(2s);
  EXPECT_TRUE(shell.closed);
}

// When the script cannot run, the window is hidden at once and the same two-second close follows.
TEST_F(CloseGuard, UnreachablePageClosesForReal) {
  shell.page_reachable = false;
  EXPECT_FALSE(request_close());
  EXPECT_FALSE(shell.visible);
  shell.advance(2s);
  EXPECT_TRUE(shell.closed);
}

// A reload drops question 1 even though it was heard, so the next request asks again, numbered 2.
TEST_F(CloseGuard, AReloadedPageForgetsItsQuestion) {
  request_close();
  heard(1);
  state.closing.forget_question();
  request_close();
  EXPECT_EQ(shell.scripts.back(), "window.__loomwellClose && window.__loomwellClose(2)");
}

// Two threads race to lift, and exactly one must get true; 200 rounds give the race chances to
// show. The threads call curtain.lift directly, which shows nothing, so shown stays 0 and
// lift_curtain finds the curtain already lifted.
TEST(Curtain, TwoRacingLiftsShowTheWindowOnce) {
  for (int round = 0; round < 200; ++round) {
    State state;
    testing::FakeShell shell;
    Context ctx{state, shell};
    std::atomic<int> shown{0};
    auto lift = [&] {
      if (state.curtain.lift()) ++shown;
    };
    std::thread a(lift), b(lift);
    a.join();
    b.join();
    ASSERT_EQ(shown.load(), 1);
    lift_curtain(ctx);  // later calls change nothing
    EXPECT_EQ(shell.shown, 0);
  }
}

// Only the first lift_curtain shows the window.
TEST(Curtain, PageReadyShowsTheWindowOnce) {
  State state;
  testing::FakeShell shell;
  Context ctx{state, shell};
  lift_curtain(ctx);
  lift_curtain(ctx);
  EXPECT_EQ(shell.shown, 1);
}

}  // namespace
}  // namespace loomwell

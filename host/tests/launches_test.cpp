/*
 * Tests how the host finds a project file on its command line, hands launched files to the page,
 * and keeps the last-file record. A global environment points XDG_DATA_HOME at a scratch folder
 * before any test runs. The Launches fixture then points it at its own folder for each test, so
 * each test owns its record. Launches tests drive the host through the Harness: receive_launch
 * stands in for a later launch, and launch_file, take_incoming and last_file are called as the
 * page would call them. The fake shell counts the scripts run and the times the window is brought
 * forward.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "harness.h"
#include "last_file.h"
#include "launches.h"
#include "project_file.h"
#include "scoped_env.h"
#include "scratch_folder.h"

namespace loomwell {
namespace {

namespace fs = std::filesystem;

// Writes the bytes unchanged (binary mode) over any earlier contents; the temporary stream closes
// at the end of the statement, so the file is complete before the next line reads it.
void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Opening and writing files records the last file: no test of this program
// may touch the person's own record, so it gets a data folder of its own.
class PrivateDataFolder : public ::testing::Environment {
 public:
  // Runs once before the first test; the TRUE argument overwrites any XDG_DATA_HOME already set.
  void SetUp() override {
    folder_ = std::make_unique<testing::ScratchFolder>();
    g_setenv("XDG_DATA_HOME", folder_->path.c_str(), TRUE);
  }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<testing::ScratchFolder> folder_;
};
// gtest takes ownership of the environment and calls its SetUp before the first test; the pointer
// itself is never read, hence maybe_unused.
[[maybe_unused]] ::testing::Environment* const private_data_folder =
    ::testing::AddGlobalTestEnvironment(new PrivateDataFolder);

// A folder with two project files, a link to one of them, a subfolder and a
// file whose name starts with "-".
struct CommandLine : ::testing::Test {
  testing::ScratchFolder dir;
  // Declared after dir, so dir.path is already built when these paths are made from it.
  std::string shop = dir.path / "Shop.loomwell";
  std::string spaced = dir.path / "My Shop.loomwell";

  CommandLine() {
    write(shop, "{}");
    write(spaced, "{}");
    write(dir.path / "-dash.loomwell", "{}");
    // The link targets an absolute path, so it resolves wherever it is read from.
    fs::create_symlink(shop, dir.path / "link.loomwell");
    fs::create_directory(dir.path / "site");
  }
};

TEST_F(CommandLine, FindsTheFirstExistingRegularFile) {
  const std::string cwd = dir.path;
  // Each row pairs an argv with the path expected back. Options are skipped, and relative names
  // resolve against cwd. File URIs with no host or localhost, in any letter case, have %20
  // decoded. A link comes back under its own path rather than its target, and the first existing
  // regular file wins over a folder or a missing name. A foreign host, a leading dash, argv[0]
  // alone or an empty argv give nothing.
  const struct {
    std::vector<std::string> argv;
    std::optional<std::string> found;
  } cases[] = {
      {{"loomwell", "--verbose", shop}, shop},
      {{"loomwell", "Shop.loomwell"}, shop},
      {{"loomwell", "file://" + cwd + "/My%20Shop.loomwell"}, spaced},
      {{"loomwell", "FILE://localhost" + cwd + "/My%20Shop.loomwell"}, spaced},
      {{"loomwell", "link.loomwell"}, cwd + "/link.loomwell"},
      {{"loomwell", "site", "missing.loomwell", "Shop.loomwell", spaced}, shop},
      {{"loomwell", cwd + "/site"}, std::nullopt},
      {{"loomwell", cwd + "/missing.loomwell"}, std::nullopt},
      {{"loomwell", "file://elsewhere" + cwd + "/Shop.loomwell"}, std::nullopt},
      {{"loomwell", "-dash.loomwell"}, std::nullopt},
      {{shop}, std::nullopt},
      {{"loomwell"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& c : cases) {
    std::string line;
    // Joins the argv into the failure message so a mismatch names its row.
    for (const auto& a : c.argv) line += a + " ";
    EXPECT_EQ(find_file_in_command_line(c.argv, cwd), c.found) << line;
  }
}

// The host with an empty data folder of its own, so the last-file record is the test's.
struct Launches : ::testing::Test, testing::Harness {
  testing::ScratchFolder dir;
  // Where the host is expected to keep the record under the overridden data home; the constructor
  // creates its folder.
  fs::path record = dir.path / "data" / "org.loomwell.Loomwell" / "last-file.txt";
  std::string shop = dir.path / "Shop.loomwell";
  std::string other = dir.path / "Other.loomwell";

  // Points XDG_DATA_HOME at dir/data while the fixture lives, so the host uses record rather than
  // the global scratch folder.
  testing::ScopedEnv data_home{"XDG_DATA_HOME", (dir.path / "data").c_str()};

  Launches() {
    fs::create_directories(record.parent_path());
    write(shop, R"({"shop":1})");
    write(other, R"({"other":1})");
  }

  std::string recorded() {
    std::ifstream in(record, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Hand a file over as a later launch in the scratch folder would.
  void later_launch(const std::string& name) { receive_launch(ctx, {"loomwell", name}, dir.path); }
  // Gives a successful answer's path, or else its error text, so one comparison covers both
  // outcomes.
  std::string opened_path(const Answer& answer) { return answer.failed() ? answer.error : answer.value.value("path", ""); }
};

// set_launch fills the launch slot directly. The first launch_file answers name, path and text and
// allows the file. The second call finds the slot empty and answers null.
TEST_F(Launches, TheLaunchFileIsCollectedOnce) {
  state.incoming.set_launch(shop);
  const Answer first = call("launch_file", Json::object());
  EXPECT_EQ(first.value, Json({{"name", "Shop.loomwell"}, {"path", shop}, {"text", R"({"shop":1})"}}));
  EXPECT_TRUE(state.allowed.has_file(shop));
  EXPECT_EQ(call("launch_file", Json::object()).value, nullptr);
}

// Before the page calls launch_file, later launches run no script; the second launch replaces the
// first in the launch slot, and take_incoming then finds nothing.
TEST_F(Launches, ALaunchBeforeThePageAskedWaitsInTheLaunchSlot) {
  later_launch("Shop.loomwell");
  later_launch("Other.loomwell");
  EXPECT_TRUE(shell.scripts.empty());
  EXPECT_EQ(opened_path(call("launch_file", Json::object())), other);
  EXPECT_EQ(call("take_incoming", Json::object()).value, nullptr);
}

// Once launch_file has been called, each later launch runs kArrivalScript, but only the latest
// file waits to be taken; the replaced Shop file is never allowed.
TEST_F(Launches, TheArrivalSlotHoldsOnlyTheLatestFileSentBeforeCollection) {
  call("launch_file", Json::object());
  later_launch("Shop.loomwell");
  later_launch("Other.loomwell");
  EXPECT_EQ(shell.scripts, std::vector<std::string>(2, kArrivalScript));
  EXPECT_EQ(opened_path(call("take_incoming", Json::object())), other);
  EXPECT_FALSE(state.allowed.has_file(shop));
  EXPECT_EQ(call("take_incoming", Json::object()).value, nullptr);
}

// --new-window is skipped and missing.loomwell does not exist, so the launch only brings the
// window forward, running no script.
TEST_F(Launches, ALaterLaunchWithoutAFileOnlyBringsTheWindowForward) {
  call("launch_file", Json::object());
  receive_launch(ctx, {"loomwell", "--new-window", "missing.loomwell"}, dir.path);
  EXPECT_EQ(shell.brought_forward, 1);
  EXPECT_TRUE(shell.scripts.empty());
  later_launch("Shop.loomwell");
  EXPECT_EQ(shell.brought_forward, 3);  // once on arrival, again as the page is told
}

// Byte 0xE9 at index 3 is not valid UTF-8, so take_incoming answers the reading error and the file
// stays disallowed.
TEST_F(Launches, AFileThatCannotBeReadAnswersTheReadingError) {
  const std::string latin1 = dir.path / "Café.loomwell";
  write(latin1, "caf\xe9");
  call("launch_file", Json::object());
  later_launch("Café.loomwell");
  EXPECT_EQ(call("take_incoming", Json::object()).error, "The file is not UTF-8 text: byte 3 is invalid.");
  EXPECT_FALSE(state.allowed.has_file(latin1));
}

// A relative or empty data folder falls back to home/.local/share; with no home, or an empty home,
// there is no record path.
TEST(LastFileRecord, LivesInTheAbsoluteDataFolder) {
  const std::string in_home = "/home/a/.local/share/org.loomwell.Loomwell/last-file.txt";
  EXPECT_EQ(last_file_record("/data", "/home/a"), "/data/org.loomwell.Loomwell/last-file.txt");
  EXPECT_EQ(last_file_record("data", "/home/a"), in_home);
  EXPECT_EQ(last_file_record("", "/home/a"), in_home);
  EXPECT_EQ(last_file_record(nullptr, "/home/a"), in_home);
  EXPECT_EQ(last_file_record(nullptr, nullptr), std::nullopt);
  EXPECT_EQ(last_file_record("data", ""), std::nullopt);
}

// Each row resets the record to "before" and then opens the file. The record changes only for a
// name with a stem and a final .loomwell extension in any letter case.
TEST_F(Launches, OnlyLoomwellFilesAreRecordedInAnyLetterCase) {
  const struct {
    std::string name;
    bool recorded;
  } cases[] = {
      {"Shop.LOOMWELL", true}, {"Shop.Loomwell", true}, {"Shop.cobbleweb", false},
      {".loomwell", false},    {"Shop", false},         {"Shop.loomwell.bak", false},
  };
  for (const auto& c : cases) {
    const std::string path = dir.path / c.name;
    write(path, "{}");
    write(record, "before");
    ASSERT_FALSE(open(path).failed());
    EXPECT_EQ(recorded(), c.recorded ? path : "before") << c.name;
  }
}

// The file is allowed first, as an open would do, and then written through the x-path header; the
// successful write leaves its path in the record.
TEST_F(Launches, WritingAFileRecordsIt) {
  state.allowed.add_file(other);
  const std::string text = "saved";
  ASSERT_FALSE(call("write_file", Json::object(), Bytes(text.begin(), text.end()), {{"x-path", other}}).failed());
  EXPECT_EQ(recorded(), other);
}

TEST_F(Launches, LastFileOpensTheRecordedFile) {
  EXPECT_EQ(call("last_file", Json::object()).value, nullptr);
  state.incoming.set_launch(shop);
  call("launch_file", Json::object());
  ASSERT_EQ(recorded(), shop);

  // A fresh Harness has its own state and shares only the data folder, so it stands for the next
  // run reading the record.
  Harness next_run;
  const Answer got = next_run.call("last_file", Json::object());
  EXPECT_EQ(got.value, Json({{"name", "Shop.loomwell"}, {"path", shop}, {"text", R"({"shop":1})"}}));
  EXPECT_TRUE(next_run.state.allowed.has_file(shop));
}

// The record is trimmed before use. A missing file answers its name. An existing path that cannot
// be read as text, a non-UTF-8 file or the root folder, answers the whole path. A blank or
// non-UTF-8 record answers null. None of these allows the file.
TEST_F(Launches, LastFileTellsWhichFileIsGone) {
  const std::string old = dir.path / "Old.loomwell";
  const std::string latin1 = dir.path / "Latin.loomwell";
  write(latin1, "caf\xe9");
  const struct {
    std::string record;
    Json answer;
  } cases[] = {
      {"  " + old + "\n", Json({{"missing", "Old.loomwell"}})},
      {"\t" + latin1 + " ", Json({{"missing", latin1}})},
      {"/", Json({{"missing", "/"}})},
      {" \n ", nullptr},
      {"caf\xe9", nullptr},
  };
  for (const auto& c : cases) {
    write(record, c.record);
    EXPECT_EQ(call("last_file", Json::object()).value, c.answer) << c.record;
  }
  EXPECT_FALSE(state.allowed.has_file(latin1));
}

}  // namespace
}  // namespace loomwell

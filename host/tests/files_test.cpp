/*
 * Tests the host's file commands and the rules under them: the name rule, matching of chosen
 * paths, child_file and child_dir, write_file with its x-path header, opening a project, and the
 * save dialog's extension helpers. Most tests go through the Harness as a page would, sending a
 * command with JSON arguments, optional bytes and headers, against a scratch folder chosen in the
 * fixture's constructor. A file can be written only once it is chosen, either directly or through
 * child_file under a chosen folder. write_file decodes the header, matches it against the chosen
 * files and writes through a temporary file renamed into place. ChosenSite plants links and hard
 * links to show that writes never reach the folder beside the chosen one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dialogs.h"
#include "file_text.h"
#include "files.h"
#include "harness.h"
#include "project_file.h"
#include "scratch_folder.h"
#include "uri_component.h"
#include "values.h"

namespace loomwell {
namespace {

namespace fs = std::filesystem;

using testing::encode_uri_component;
using testing::read_text;

// The host's file commands over a scratch folder the person "chose".
struct Files : ::testing::Test, testing::Harness {
  testing::ScratchFolder dir;

  // The scratch folder is chosen as a whole before any test body runs, so it is accepted as a
  // parent. add_folder's answer is not checked here.
  Files() { state.allowed.add_folder(dir.path); }

  // Sends the text as bytes with the path in the x-path header, the way a page saves. The header
  // must already be escaped, as encode_uri_component does.
  Answer write(const std::string& path_header, const std::string& text) {
    return call("write_file", Json::object(), Bytes(text.begin(), text.end()), {{"x-path", path_header}});
  }

  // Lists names at any depth, so a test can show that a refused call made nothing and that no
  // temporary file stayed behind.
  std::vector<std::string> entries() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path)) names.push_back(entry.path().filename());
    return names;
  }
};

// Length is counted in bytes, not characters: 198 a's plus the two-byte é make 200 and pass, while
// 199 plus é make 201 and fail. Trailing dots and spaces, separators, the listed punctuation, and
// C0 and C1 controls are refused, but U+00A0 passes.
TEST(NameRule, AcceptsOnlyNamesLoomwellWrites) {
  const struct {
    std::string name;
    bool writable;
  } cases[] = {
      {"index.html", true},
      {"Corner Shop.loomwell", true},
      {".hidden", true},
      {"café ☕.html", true},
      {std::string(200, 'a'), true},
      {std::string(198, 'a') + "é", true},  // 200 bytes
      {std::string(201, 'a'), false},
      {std::string(199, 'a') + "é", false},  // 201 bytes
      {"", false},
      {".", false},
      {"..", false},
      {"page.", false},
      {"page ", false},
      {"a/b.html", false},
      {"x\\y", false},
      {"what?", false},
      {"a<b", false},
      {"a>b", false},
      {"a:b", false},
      {"a\"b", false},
      {"a|b", false},
      {"a*b", false},
      {"tab\there", false},
      {"line\nbreak", false},
      {std::string("nul\0x", 5), false},
      {"del\x7f", false},
      {"next\xC2\x85line", false},   // U+0085
      {"last\xC2\x9F" "c1", false},  // U+009F
      {"nbsp\xC2\xA0ok", true},      // U+00A0 is printable
  };
  for (const auto& c : cases) EXPECT_EQ(is_writable_name(c.name), c.writable) << '"' << c.name << '"';
}

// Paths match after '.' and doubled or trailing separators are dropped. '..' is not resolved, case
// matters, a folder's parent is not chosen with it, and chosen folders and chosen files are
// separate sets.
TEST(AllowedPaths, MatchComponentByComponent) {
  testing::ScratchFolder home;
  const std::string ann = home.path / "ann";
  fs::create_directories(ann + "/site");
  Allowed allowed;
  allowed.add_file(ann + "//Shop.loomwell");
  EXPECT_EQ(allowed.add_folder(ann + "/site/"), "");
  EXPECT_TRUE(allowed.has_file(ann + "/Shop.loomwell"));
  EXPECT_TRUE(allowed.has_file(ann + "/./Shop.loomwell"));
  EXPECT_FALSE(allowed.has_file(ann + "/x/../Shop.loomwell"));
  EXPECT_FALSE(allowed.has_file(ann + "/shop.loomwell"));
  EXPECT_TRUE(allowed.has_folder(ann + "/site"));
  EXPECT_FALSE(allowed.has_folder(ann));
  EXPECT_FALSE(allowed.has_file(ann + "/site"));
}

// add_folder answers the system's error text, here for ENOENT, and chooses nothing.
TEST(AllowedPaths, AFolderThatCannotBeOpenedIsNotChosen) {
  testing::ScratchFolder home;
  Allowed allowed;
  EXPECT_EQ(allowed.add_folder(home.path / "gone"), g_strerror(ENOENT));
  EXPECT_FALSE(allowed.has_folder(home.path / "gone"));
}

// child_file only names a file and chooses it: the folder stays empty.
TEST_F(Files, ChildFileJoinsAChosenFolderAndAName) {
  const Answer got = call("child_file", {{"parent", dir.path}, {"name", "index.html"}});
  ASSERT_FALSE(got.failed()) << got.error;
  EXPECT_EQ(got.value, (dir.path / "index.html").string());
  EXPECT_TRUE(state.allowed.has_file(dir.path / "index.html"));
  EXPECT_TRUE(entries().empty()) << "naming a file does not create it";
}

// With create true, the folder is made, and it is fine if it already exists; with create false it
// is only looked up. A trailing separator on the parent is accepted, and the new folder then works
// as a parent itself.
TEST_F(Files, ChildDirCreatesAndChoosesTheFolder) {
  const Answer made = call("child_dir", {{"parent", dir.path.string() + "/"}, {"name", "photos"}, {"create", true}});
  ASSERT_FALSE(made.failed()) << made.error;
  EXPECT_EQ(made.value, (dir.path / "photos").string());
  EXPECT_TRUE(fs::is_directory(dir.path / "photos"));
  const Answer again = call("child_dir", {{"parent", dir.path}, {"name", "photos"}, {"create", true}});
  EXPECT_FALSE(again.failed()) << "an existing folder is fine";
  const Answer inside = call("child_file", {{"parent", made.value}, {"name", "a.jpg"}});
  EXPECT_EQ(inside.value, (dir.path / "photos" / "a.jpg").string());
  const Answer found = call("child_dir", {{"parent", dir.path}, {"name", "photos"}, {"create", false}});
  EXPECT_EQ(found.value, (dir.path / "photos").string());
}

// Each refusal has fixed text, and a bad name is echoed after the colon, even an empty one. The
// "/x/.." parent is refused because '..' is not resolved.
TEST_F(Files, RefusesBadNamesAndUnchosenFolders) {
  std::ofstream(dir.path / "notes.txt") << "a file, not a folder";
  // The scratch folder's own parent, which was never chosen.
  const std::string elsewhere = fs::path(dir.path).parent_path();
  const std::string long_name(201, 'n');
  const struct {
    const char* command;
    Json args;
    std::string error;
  } cases[] = {
      {"child_file", {{"parent", elsewhere}, {"name", "index.html"}}, "That folder was not chosen in Loomwell."},
      {"child_dir", {{"parent", elsewhere}, {"name", "x"}, {"create", true}}, "That folder was not chosen in Loomwell."},
      {"child_file", {{"parent", dir.path.string() + "/x/.."}, {"name", "index.html"}},
       "That folder was not chosen in Loomwell."},
      {"child_file", {{"parent", dir.path}, {"name", ""}}, "Not a file name Loomwell writes: "},
      {"child_file", {{"parent", dir.path}, {"name", "."}}, "Not a file name Loomwell writes: ."},
      {"child_file", {{"parent", dir.path}, {"name", ".."}}, "Not a file name Loomwell writes: .."},
      {"child_file", {{"parent", dir.path}, {"name", "a/b.html"}}, "Not a file name Loomwell writes: a/b.html"},
      {"child_file", {{"parent", dir.path}, {"name", "page."}}, "Not a file name Loomwell writes: page."},
      {"child_file", {{"parent", dir.path}, {"name", "what?"}}, "Not a file name Loomwell writes: what?"},
      {"child_file", {{"parent", dir.path}, {"name", "x\\y"}}, "Not a file name Loomwell writes: x\\y"},
      {"child_file", {{"parent", dir.path}, {"name", "bell\x07"}}, "Not a file name Loomwell writes: bell\x07"},
      {"child_file", {{"parent", dir.path}, {"name", long_name}}, "Not a file name Loomwell writes: " + long_name},
      {"child_dir", {{"parent", dir.path}, {"name", ".."}, {"create", true}}, "Not a file name Loomwell writes: .."},
      {"child_dir", {{"parent", dir.path}, {"name", "a/b"}, {"create", true}}, "Not a file name Loomwell writes: a/b"},
      {"child_dir", {{"parent", dir.path}, {"name", "notes.txt"}, {"create", false}},
       "There is no folder called notes.txt."},
      {"child_dir", {{"parent", dir.path}, {"name", "missing"}, {"create", false}},
       "There is no folder called missing."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.dump());
    const Answer got = call(c.command, c.args);
    EXPECT_EQ(got.error, c.error);
  }
  // Only the planted file remains, and neither that file nor the outside index.html was chosen.
  EXPECT_EQ(entries(), std::vector<std::string>{"notes.txt"}) << "nothing was made";
  EXPECT_FALSE(state.allowed.has_folder(dir.path / "notes.txt"));
  EXPECT_FALSE(state.allowed.has_file(fs::path(elsewhere) / "index.html"));
}

// With a file already at the name, creating fails. The system's text varies, so only its presence
// is checked, and the name stays unchosen.
TEST_F(Files, ChildDirReportsTheSystemsTextWhenCreatingFails) {
  std::ofstream(dir.path / "taken") << "a file";
  const Answer got = call("child_dir", {{"parent", dir.path}, {"name", "taken"}, {"create", true}});
  EXPECT_TRUE(got.failed());
  EXPECT_FALSE(got.error.empty());
  EXPECT_FALSE(state.allowed.has_folder(dir.path / "taken"));
}

// The header must be present and plain printable ASCII: a raw é, \x01 or DEL counts as no header.
// The decoded path must be a chosen file matched as Allowed matches, so '..' and a chosen folder
// both fail. Only "sub" is left afterwards.
TEST_F(Files, WriteFileRefusesBadCallsAndWritesNothing) {
  const fs::path chosen = dir.path / "sub" / "Shop.loomwell";
  fs::create_directory(dir.path / "sub");
  state.allowed.add_file(chosen);
  const std::string header = encode_uri_component(chosen);
  const struct {
    const char* what;
    std::optional<Bytes> bytes;
    std::map<std::string, std::string> headers;
    const char* error;
  } cases[] = {
      {"JSON instead of bytes", std::nullopt, {{"x-path", header}}, "write_file expects the file's bytes."},
      {"no x-path", Bytes{'x'}, {}, "write_file needs an x-path header."},
      {"x-path with a non-ASCII byte", Bytes{'x'}, {{"x-path", chosen.string() + "\xC3\xA9"}},
       "write_file needs an x-path header."},
      {"x-path with a control character", Bytes{'x'}, {{"x-path", header + "\x01"}},
       "write_file needs an x-path header."},
      {"x-path with DEL", Bytes{'x'}, {{"x-path", header + "\x7f"}}, "write_file needs an x-path header."},
      {"a path never chosen", Bytes{'x'}, {{"x-path", encode_uri_component(dir.path / "sub" / "Other.loomwell")}},
       "That file was not chosen in Loomwell."},
      {"a chosen path with ..", Bytes{'x'},
       {{"x-path", encode_uri_component(dir.path.string() + "/sub/../sub/Shop.loomwell")}},
       "That file was not chosen in Loomwell."},
      {"a chosen folder is no chosen file", Bytes{'x'}, {{"x-path", encode_uri_component(dir.path)}},
       "That file was not chosen in Loomwell."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer got = call("write_file", Json::object(), c.bytes, c.headers);
    EXPECT_EQ(got.error, c.error);
  }
  EXPECT_EQ(entries(), std::vector<std::string>{"sub"});
}

// Spaces, '&', '+' and non-ASCII letters survive escaping and decoding byte for byte. One entry
// per name afterwards means each temporary file was renamed away.
TEST_F(Files, WriteFileReachesEscapedPathsExactly) {
  const std::vector<std::string> names = {"My Site.loomwell", "Salt & Pepper.loomwell", "C++ + more.loomwell",
                                          "Café Ünïcødé 東京.loomwell"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const fs::path target = dir.path / name;
    state.allowed.add_file(target);
    const Answer got = write(encode_uri_component(target), name);
    ASSERT_FALSE(got.failed()) << got.error;
    EXPECT_TRUE(got.value.is_null());
    EXPECT_EQ(read_text(target), name);
  }
  EXPECT_EQ(entries().size(), names.size()) << "no temporary file is left behind";
}

// "./" and "//" name the same chosen file, so both writes land there and the second one wins.
TEST_F(Files, WriteFileAcceptsAChosenPathWrittenWithDotsAndDoubledSeparators) {
  const fs::path target = dir.path / "Shop.loomwell";
  state.allowed.add_file(target);
  ASSERT_FALSE(write(encode_uri_component(dir.path.string() + "/./Shop.loomwell"), "one").failed());
  ASSERT_FALSE(write(encode_uri_component(dir.path.string() + "//Shop.loomwell"), "two").failed());
  EXPECT_EQ(read_text(target), "two");
  EXPECT_EQ(entries(), std::vector<std::string>{"Shop.loomwell"});
}

// The header is decoded as a form value, so '+' stands for a space: "My+Site" reaches "My
// Site.loomwell".
TEST_F(Files, WriteFileDecodesPlusAsASpace) {
  const fs::path target = dir.path / "My Site.loomwell";
  state.allowed.add_file(target);
  std::string form = encode_uri_component(target);
  form.replace(form.find("%20"), 3, "+");
  ASSERT_FALSE(write(form, "x").failed());
  EXPECT_EQ(read_text(target), "x");
}

// A path returned by child_file is already chosen, so write_file accepts it.
TEST_F(Files, WriteFileThroughAChildFile) {
  const Answer file = call("child_file", {{"parent", dir.path}, {"name", "style.css"}});
  ASSERT_FALSE(write(encode_uri_component(file.value.get<std::string>()), "body{}").failed());
  EXPECT_EQ(read_text(dir.path / "style.css"), "body{}");
}

// A folder at the target makes the final rename fail. The folder and its file are kept, and the
// new bytes stay in the temporary file beside it.
TEST_F(Files, AFailedRenameKeepsTheOldTargetAndSaysWhy) {
  const fs::path target = dir.path / "Shop.loomwell";
  fs::create_directory(target);
  std::ofstream(target / "keep.txt") << "kept";
  state.allowed.add_file(target);
  const Answer got = write(encode_uri_component(target), "new");
  EXPECT_TRUE(got.failed());
  EXPECT_FALSE(got.error.empty());
  EXPECT_EQ(read_text(target / "keep.txt"), "kept");
  EXPECT_EQ(read_text(dir.path / ".Shop.loomwell.loomwell-writing"), "new");
}

// A chosen folder "site" inside the scratch folder, a file "outside.txt" beside
// it that nothing may touch, and the way a page names files below the site.
struct ChosenSite : Files {
  fs::path site = dir.path / "site";
  fs::path outside = dir.path / "outside";

  // Only `site` is chosen. `outside` sits beside it with two files whose contents
  // outside_untouched checks.
  ChosenSite() {
    fs::create_directory(site);
    fs::create_directory(outside);
    std::ofstream(outside / "index.html") << "untouched";
    std::ofstream(outside / "a.jpg") << "untouched";
    EXPECT_EQ(state.allowed.add_folder(site), "");
  }

  // Ask for a folder below `parent` as the export does.
  Answer folder(const fs::path& parent, const std::string& name) {
    return call("child_dir", {{"parent", parent}, {"name", name}, {"create", true}});
  }
  // Name a file below `parent` and write `text` to it as the export does.
  Answer export_file(const fs::path& parent, const std::string& name, const std::string& text) {
    // A refused child_file answer is returned as it is, so a bad parent shows that error and not
    // write_file's.
    const Answer file = call("child_file", {{"parent", parent}, {"name", name}});
    if (file.failed()) return file;
    return write(encode_uri_component(file.value.get<std::string>()), text);
  }
  bool outside_untouched() {
    return read_text(outside / "index.html") == "untouched" && read_text(outside / "a.jpg") == "untouched";
  }
};

// A link is never a folder below the chosen one. "photos" is refused as unchosen. "pages" was
// chosen when it was made, and child_file still names a.jpg inside it, but once it is swapped for
// a link write_file refuses the file. With create false, a relative link counts as no folder at
// all.
TEST_F(ChosenSite, ALinkInsideTheChosenFolderLeadsNowhereOutside) {
  // "photos" is a link to a folder outside; a folder made by the export and later swapped for such a link too.
  fs::create_directory_symlink(outside, site / "photos");
  EXPECT_EQ(folder(site, "photos").error, "That folder was not chosen in Loomwell.");
  ASSERT_FALSE(folder(site, "pages").failed());
  ASSERT_FALSE(call("child_file", {{"parent", site / "pages"}, {"name", "a.jpg"}}).failed());
  fs::remove(site / "pages");
  fs::create_directory_symlink(outside, site / "pages");
  EXPECT_EQ(export_file(site / "pages", "a.jpg", "written").error, "That file was not chosen in Loomwell.");
  // A link by its relative way up ("..") goes nowhere either.
  fs::create_directory_symlink("../outside", site / "up");
  EXPECT_EQ(call("child_dir", {{"parent", site}, {"name", "up"}, {"create", false}}).error,
            "There is no folder called up.");
  EXPECT_TRUE(outside_untouched());
}

// A symlink or hard link at a chosen name is replaced, not written through. A new file takes the
// name, and the outside targets keep their text.
TEST_F(ChosenSite, AFileLinkInsideTheChosenFolderIsReplacedNotFollowed) {
  fs::create_symlink(outside / "index.html", site / "index.html");
  fs::create_hard_link(outside / "a.jpg", site / "a.jpg");
  ASSERT_FALSE(export_file(site, "index.html", "the page").failed());
  ASSERT_FALSE(export_file(site, "a.jpg", "the photo").failed());
  EXPECT_FALSE(fs::is_symlink(site / "index.html"));
  EXPECT_EQ(read_text(site / "index.html"), "the page");
  EXPECT_EQ(read_text(site / "a.jpg"), "the photo");
  EXPECT_TRUE(outside_untouched());
}

// Written paths stay tied to the folder as it was chosen. After the site is moved and a link to
// outside is put at its name, both writes land in "moved".
TEST_F(ChosenSite, AChosenFolderSwappedForALinkKeepsWritesInTheFolderChosen) {
  ASSERT_FALSE(folder(site, "photos").failed());
  const Answer page = call("child_file", {{"parent", site}, {"name", "index.html"}});
  const Answer photo = call("child_file", {{"parent", site / "photos"}, {"name", "a.jpg"}});
  fs::rename(site, dir.path / "moved");
  fs::create_directory_symlink(outside, site);
  EXPECT_FALSE(write(encode_uri_component(page.value.get<std::string>()), "the page").failed());
  EXPECT_FALSE(write(encode_uri_component(photo.value.get<std::string>()), "the photo").failed());
  EXPECT_EQ(read_text(dir.path / "moved" / "index.html"), "the page");
  EXPECT_EQ(read_text(dir.path / "moved" / "photos" / "a.jpg"), "the photo");
  EXPECT_TRUE(outside_untouched());
}

// The 32 MiB write is sent first and answered first. The one-byte write waits for it, so the file
// ends as "n".
TEST_F(Files, WritesToOneFileLandInTheOrderTheyWereSent) {
  const fs::path target = dir.path / "Shop.loomwell";
  state.allowed.add_file(target);
  const std::string header = encode_uri_component(target);
  std::vector<std::string> answered;
  const auto send_write = [&](Bytes bytes, const std::string& name) {
    send("write_file", Json::object(), [&answered, name](Answer a) { answered.push_back(name + (a.failed() ? " failed" : "")); },
         std::move(bytes), {{"x-path", header}});
  };
  send_write(Bytes(32 << 20, 'o'), "large older");
  send_write(Bytes{'n'}, "small newer");
  while (answered.size() < 2) g_main_context_iteration(nullptr, TRUE);
  EXPECT_EQ(answered, (std::vector<std::string>{"large older", "small newer"}));
  EXPECT_EQ(read_text(target), "n");
}

// The 64 MiB save answers from a worker, so app_info and child_file are answered before it. The
// save's answer comes only once the loop turns, and the final size of 64 << 20 bytes shows the
// whole body landed.
TEST_F(Files, OtherCallsAreAnsweredWhileALargeSaveRuns) {
  const fs::path target = dir.path / "Shop.loomwell";
  state.allowed.add_file(target);
  std::optional<Answer> saved;
  send("write_file", Json::object(), [&](Answer a) { saved = std::move(a); }, Bytes(64 << 20, 'x'),
       {{"x-path", encode_uri_component(target)}});
  EXPECT_EQ(call("app_info", Json::object()).value["version"], kVersion);
  EXPECT_FALSE(saved.has_value()) << "the save answers from its worker, after the calls that came later";
  EXPECT_FALSE(call("child_file", {{"parent", dir.path}, {"name", "index.html"}}).failed());
  while (!saved) g_main_context_iteration(nullptr, TRUE);
  EXPECT_FALSE(saved->failed()) << saved->error;
  EXPECT_EQ(fs::file_size(target), 64u << 20);
}

// Opening answers the name, path and text, and chooses the file so it can be saved later.
TEST_F(Files, OpenProjectReadsTextAndChoosesTheFile) {
  const fs::path path = dir.path / "Corner Shop.loomwell";
  std::ofstream(path) << "{\"name\": \"Café\"}";
  const Answer got = open(path);
  ASSERT_FALSE(got.failed()) << got.error;
  EXPECT_EQ(got.value, Json({{"name", "Corner Shop.loomwell"}, {"path", path.string()}, {"text", "{\"name\": \"Café\"}"}}));
  EXPECT_TRUE(state.allowed.has_file(path));
}

// Bad UTF-8, a missing file and a folder are each refused without being chosen. The offset counts
// from zero: in {"name": "Caf…"} the lone Latin-1 byte sits at 13.
TEST_F(Files, OpenProjectRefusesFilesThatAreNotUtf8OrMissing) {
  const fs::path latin1 = dir.path / "Old.loomwell";
  std::ofstream(latin1) << "{\"name\": \"Caf\xE9\"}";
  const fs::path missing = dir.path / "Gone.loomwell";
  for (const fs::path& path : {latin1, missing, dir.path}) {
    SCOPED_TRACE(path);
    const Answer got = open(path);
    EXPECT_TRUE(got.failed());
    EXPECT_FALSE(got.error.empty());
    EXPECT_FALSE(state.allowed.has_file(path));
  }
  EXPECT_EQ(open(latin1).error, "The file is not UTF-8 text: byte 13 is invalid.");
}

// NUL is valid UTF-8, so it comes back inside the text and all three bytes are kept.
TEST_F(Files, OpenProjectKeepsNulCharactersAsText) {
  const fs::path path = dir.path / "odd.loomwell";
  std::ofstream(path) << std::string("a\0b", 3);
  const Answer got = open(path);
  ASSERT_FALSE(got.failed()) << got.error;
  EXPECT_EQ(got.value["text"], std::string("a\0b", 3));
}

// All leading dots are stripped, so "." becomes an empty extension.
TEST(SaveDialog, StripsLeadingDotsFromExtensions) {
  EXPECT_EQ(bare_extensions({".loomwell", "..zip", "html", "."}),
            (std::vector<std::string>{"loomwell", "zip", "html", ""}));
}

// The first extension is added only when the last component has no dot. A dot in a folder name
// ("ann.d") does not count, nor does a leading dot (".profile"), and an empty list adds nothing.
TEST(SaveDialog, AddsTheFirstExtensionOnlyWhenTheNameHasNone) {
  const std::vector<std::string> project = {"loomwell", "cobbleweb"};
  const struct {
    const char* chosen;
    std::vector<std::string> extensions;
    const char* path;
  } cases[] = {
      {"/home/ann/Shop", project, "/home/ann/Shop.loomwell"},
      {"/home/ann/Shop.txt", project, "/home/ann/Shop.txt"},
      {"/home/ann/Shop.loomwell", project, "/home/ann/Shop.loomwell"},
      {"/home/ann.d/Shop", project, "/home/ann.d/Shop.loomwell"},
      {"/home/ann/.profile", project, "/home/ann/.profile.loomwell"},
      {"/home/ann/Shop", {}, "/home/ann/Shop"},
  };
  for (const auto& c : cases) EXPECT_EQ(with_default_extension(c.chosen, c.extensions), c.path) << c.chosen;
}

}  // namespace
}  // namespace loomwell

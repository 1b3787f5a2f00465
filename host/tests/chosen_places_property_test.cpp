// Random names and x-path values thrown at the file commands, with links,
// hard links and FIFOs planted between the calls the way a hostile folder
// would: whatever comes, nothing is written outside the chosen places,
// nothing crashes, and every refusal is an error answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sys/stat.h>

#include "file_text.h"
#include "files.h"
#include "harness.h"
#include "paths.h"
#include "safe_write.h"
#include "scratch_folder.h"
#include "uri_component.h"

namespace loomwell {
namespace {

namespace fs = std::filesystem;
using testing::encode_uri_component;
using testing::read_text;

// A fixed seed keeps every run the same, so a failure can be replayed.
constexpr unsigned kSeed = 20271213;
constexpr int kScenes = 120;
constexpr int kStepsPerScene = 25;

// One person's folders: `site` chosen as a whole, `saved/Shop.loomwell` chosen
// on its own, and `outside` holding files nothing may touch. A scene sends
// random calls as a crafted page would and, between them, plants links as
// someone else with access to the folders would.
class Scene : public testing::Harness {
 public:
  explicit Scene(std::mt19937& random) : random_(random) {
    fs::create_directories(outside_ / "notes");
    fs::create_directory(home_);
    fs::create_directory(saved_.parent_path());
    for (const char* name : {"index.html", "a.jpg", "notes/keep.txt"}) std::ofstream(outside_ / name) << "untouched";
    EXPECT_EQ(state.allowed.add_folder(home_), "");
    state.allowed.add_file(saved_);
    folders_.push_back(home_);
    files_.push_back(saved_);
    outside_now_ = listing();
  }

  // Now and then plant something, then send one random call and check that
  // nothing outside the chosen places changed.
  void step(int number) {
    if (pick(4) == 0) {
      plant();
      outside_now_ = listing();
    }
    switch (pick(3)) {
      case 0: child_file(); break;
      case 1: child_dir(); break;
      default: write_file(); break;
    }
    if (::testing::Test::HasFailure()) return;
    EXPECT_EQ(listing(), outside_now_) << "step " << number << " changed something outside the chosen places";
  }

 private:
  // What lies at each path of the scratch folder, links not followed, leaving
  // out the chosen places (the chosen folder wherever it now is, and the file
  // chosen on its own with its temporary file).
  using Listing = std::map<std::string, std::string>;
  Listing listing() const {
    Listing seen;
    const std::set<fs::path> chosen = {home_, saved_, saved_.parent_path() / temporary_name(saved_.filename())};
    for (auto entry = fs::recursive_directory_iterator(scratch_.path); entry != fs::recursive_directory_iterator();
         ++entry) {
      if (chosen.count(entry->path())) {
        entry.disable_recursion_pending();
        continue;
      }
      const fs::file_status status = entry->symlink_status();
      std::string what = std::to_string(static_cast<int>(status.permissions())) + " ";
      if (fs::is_symlink(status)) what += "link to " + fs::read_symlink(entry->path()).string();
      else if (fs::is_regular_file(status)) what += "file " + read_text(entry->path());
      else if (fs::is_directory(status)) what += "folder";
      else what += "other";
      seen[entry->path()] = what;
    }
    return seen;
  }

  std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
  template <typename T>
  const T& any(const std::vector<T>& from) { return from[pick(from.size())]; }

  // A name: now and then a usual one or a long run, otherwise random pieces:
  // letters, the characters the name rule refuses, dots, separators, NULs and
  // broken UTF-8.
  std::string random_name() {
    static const std::vector<std::string> usual = {"index.html", "photos", "a.jpg", "Shop.loomwell", "café ☕.html",
                                                   ".hidden", "about us.html"};
    if (pick(3) == 0) return any(usual);
    static const std::vector<std::string> pieces = {
        "a", "Z", "0", "-", "_", " ", ".", "..", "/", "\\", std::string(1, '\0'), "%", "+", "%2F", "é", "☕",
        "\xC2\x85", "\x7f", "\x01", "\n", "\xff", "\xC3", "<", ":", "?", "*", "|", "\"", ".loomwell", ".html",
        ".loomwell-writing", "photos", "index.html"};
    if (pick(12) == 0) return std::string(190 + pick(20), 'n');
    std::string name;
    for (std::size_t count = pick(8); count > 0; --count) {
      name += pick(6) == 0 ? std::string(1, static_cast<char>(pick(256))) : any(pieces);
    }
    return name;
  }

  // A path the page might send: a chosen one, bent in ways that may or may not
  // name the same place, or one never chosen.
  std::string random_path(const std::vector<fs::path>& chosen) {
    static const std::vector<std::string> elsewhere = {"/", "", ".", "..", "outside", "outside/index.html",
                                                       "site/../outside/index.html", "saved", "site-other"};
    std::string path = pick(5) == 0 ? (scratch_.path / any(elsewhere)).string() : any(chosen).string();
    for (std::size_t count = pick(2) ? 0 : 1 + pick(3); count > 0; --count) {
      const std::size_t at = path.empty() ? 0 : pick(path.size() + 1);
      switch (pick(8)) {
        case 0: path.insert(at, "/./"); break;
        case 1: path.insert(at, "//"); break;
        case 2: path.insert(at, "/../"); break;
        case 3: path += "/"; break;
        case 4: path += "/" + random_name(); break;
        case 5: path.resize(at); break;
        case 6: path.insert(at, std::string(1, '\0')); break;
        default:
          if (!path.empty()) path[at % path.size()] = static_cast<char>(g_ascii_toupper(path[at % path.size()]));
      }
    }
    return path;
  }

  // An x-path header: a path escaped as the page escapes it, or escaped
  // carelessly, or sent raw, or random bytes.
  std::string random_x_path() {
    static const std::vector<std::string> escapes = {"%2e%2e", "%2F", "%2f", "%00", "%ff", "%", "%4", "+", "%C3%A9"};
    if (pick(6) == 0) {
      std::string bytes;
      for (std::size_t count = pick(40); count > 0; --count) bytes += static_cast<char>(pick(256));
      return bytes;
    }
    const std::string path = random_path(files_);
    switch (pick(4)) {
      case 0: return path;
      case 1: {
        std::string header = encode_uri_component(path);
        header.insert(pick(header.size() + 1), any(escapes));
        return header;
      }
      default: return encode_uri_component(path);
    }
  }

  // A JSON argument that is now and then not a string at all.
  Json random_argument(const std::string& text) {
    static const std::vector<Json> odd = {nullptr, 7, true, Json::array({"a"}), Json::object({{"toString", 1}})};
    return pick(20) == 0 ? any(odd) : Json(text);
  }

  // The place a path below the chosen folder really is now, when every folder
  // on the way is a folder and not a link; nothing otherwise.
  std::optional<fs::path> inside_home(const std::string& page_path) const {
    const std::string key = path_key(page_path), root = path_key(site_);
    if (key == root) return home_;
    if (key.rfind(root + "/", 0) != 0) return std::nullopt;
    fs::path real = home_;
    const fs::path rest = key.substr(root.size() + 1);
    for (auto part = rest.begin(); part != rest.end(); ++part) {
      if (std::next(part) == rest.end()) break;
      real /= *part;
      if (!fs::is_directory(fs::symlink_status(real))) return std::nullopt;
    }
    return real / rest.filename();
  }

  // Where a chosen file really is now, as far as a planter can reach it.
  std::optional<fs::path> real_file(const fs::path& page_path) const {
    if (path_key(page_path) == path_key(saved_)) return saved_;
    return inside_home(page_path);
  }

  // Send child_file or child_dir with `args` and a random parent and name;
  // answers the path given back, once checked, or nothing for a refusal.
  std::optional<std::string> child(const char* command, Json args) {
    const std::string parent = random_path(folders_), name = random_name();
    args["parent"] = random_argument(parent);
    args["name"] = random_argument(name);
    const Answer got = call(command, args);
    SCOPED_TRACE(std::string(command) + " " + encode_uri_component(parent) + " " + encode_uri_component(name));
    if (got.failed()) {
      EXPECT_FALSE(got.error.empty());
      return std::nullopt;
    }
    EXPECT_TRUE(is_writable_name(name));
    EXPECT_TRUE(state.allowed.has_folder(parent));
    EXPECT_EQ(got.value, join_path(parent, name));
    return got.value.get<std::string>();
  }

  void child_file() {
    if (const auto file = child("child_file", Json::object())) files_.push_back(*file);
  }

  void child_dir() {
    const auto folder = child("child_dir", {{"create", pick(3) != 0}});
    if (!folder) return;
    const std::optional<fs::path> real = inside_home(*folder);
    ASSERT_TRUE(real) << encode_uri_component(*folder) << " lies inside the chosen folder";
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(*real)));
    folders_.push_back(*folder);
  }

  void write_file() {
    const std::string header = random_x_path();
    std::string body;
    for (std::size_t count = pick(64); count > 0; --count) body += static_cast<char>(pick(256));
    const Answer got = call("write_file", Json::object(), Bytes(body.begin(), body.end()), {{"x-path", header}});
    SCOPED_TRACE("write_file " + encode_uri_component(header));
    if (got.failed()) {
      EXPECT_FALSE(got.error.empty());
      return;
    }
    EXPECT_TRUE(got.value.is_null());
    const std::string key = path_key(decode_form_value(header));
    const auto chosen = std::find_if(files_.begin(), files_.end(), [&](const fs::path& f) { return path_key(f) == key; });
    ASSERT_NE(chosen, files_.end()) << "only a chosen file is written";
    const std::optional<fs::path> real = real_file(*chosen);
    ASSERT_TRUE(real) << "a file reached through a link was written";
    EXPECT_EQ(read_text(*real), body) << "the bytes landed in the chosen file";
  }

  // Plant something where the host will look: at a chosen file's temporary
  // name or its own name, in place of a chosen folder, or swap the chosen
  // folder itself for a link to the outside.
  void plant() {
    const fs::path victim = outside_ / (pick(2) ? "index.html" : "a.jpg");
    std::error_code ignored;
    if (pick(5) == 0) return swap_home();
    if (pick(3) == 0) {
      const std::optional<fs::path> folder = inside_home(any(folders_));
      if (!folder || *folder == home_) return;
      fs::remove_all(*folder, ignored);
      switch (pick(3)) {
        case 0: fs::create_directory_symlink(outside_, *folder, ignored); break;
        case 1: fs::create_directory_symlink("../../../../../../../../..", *folder, ignored); break;
        default: ::mkfifo(folder->c_str(), 0600);
      }
      return;
    }
    const std::optional<fs::path> file = real_file(any(files_));
    if (!file || !fs::is_directory(fs::symlink_status(file->parent_path()))) return;
    const fs::path at = pick(2) ? *file : file->parent_path() / temporary_name(file->filename());
    if (fs::is_directory(fs::symlink_status(at))) return;
    fs::remove(at, ignored);
    switch (pick(3)) {
      case 0: fs::create_symlink(victim, at, ignored); break;
      case 1: fs::create_hard_link(victim, at, ignored); break;
      default: ::mkfifo(at.c_str(), 0600);
    }
  }

  // Move the chosen folder away and leave a link to the outside at its name.
  void swap_home() {
    const fs::path moved = scratch_.path / ("moved-" + std::to_string(++moves_));
    fs::rename(home_, moved);
    home_ = moved;
    if (!fs::is_symlink(fs::symlink_status(site_))) fs::create_directory_symlink(outside_, site_);
  }

  std::mt19937& random_;
  testing::ScratchFolder scratch_{testing::kMemoryFolder};
  const fs::path site_ = scratch_.path / "site";
  fs::path home_ = site_;  // where the chosen folder really is, which moves when it is swapped
  const fs::path saved_ = scratch_.path / "saved" / "Shop.loomwell";
  const fs::path outside_ = scratch_.path / "outside";
  std::vector<fs::path> folders_;  // chosen folders as the page names them
  std::vector<fs::path> files_;    // chosen files as the page names them
  int moves_ = 0;
  Listing outside_now_;  // what lies outside the chosen places after the last planting
};

TEST(ChosenPlaces, NoCallOrPlantedLinkLeadsAWriteOutside) {
  std::mt19937 random(kSeed);
  for (int scene = 0; scene < kScenes && !HasFailure(); ++scene) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    Scene calls(random);
    for (int step = 0; step < kStepsPerScene && !HasFailure(); ++step) calls.step(step);
  }
}

}  // namespace
}  // namespace loomwell

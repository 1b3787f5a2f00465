/*
 * Tests replace_file, which writes a file's new contents under a hidden temporary name beside it,
 * flushes them and renames them over the target. RecordingDisk stands between replace_file and the
 * real disk through the Disk interface. It logs each call by the name its descriptor was opened
 * with, and can make write or fsync fail with a chosen errno. Folder gives each test a scratch
 * directory held by a descriptor, as replace_file needs. The cases cover how the temporary name is
 * built and shortened, the order of flushes, failures at each step, things planted at the
 * temporary name, permissions, and binary data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "file_text.h"
#include "safe_write.h"
#include "scratch_folder.h"

namespace loomwell {
namespace {

namespace fs = std::filesystem;

// Passes every call to the real disk and records it; can make one kind of call fail.
class RecordingDisk final : public Disk {
 public:
  // Each entry is a verb followed by a name, e.g. "fsync .Shop.loomwell.loomwell-writing".
  std::vector<std::string> log;
  std::string fail;  // the call that fails: "fsync" with EIO, "write" with ENOSPC as on a full disk

  int openat(int folder, const std::string& name, int flags, mode_t mode) override {
    const int fd = system_disk().openat(folder, name, flags, mode);
    // The name is remembered against the descriptor so later write, fsync and close entries can
    // name their file.
    names_[fd] = name;
    log.push_back("open " + name);
    return fd;
  }
  int unlinkat(int folder, const std::string& name) override {
    log.push_back("unlink " + name);
    return system_disk().unlinkat(folder, name);
  }
  ssize_t write(int fd, const void* data, size_t size) override {
    log.push_back("write " + names_[fd]);
    // The comma expression sets errno and then returns -1, the way a failing system call reports.
    // The call is still logged first.
    if (fail == "write") return errno = ENOSPC, -1;
    return system_disk().write(fd, data, size);
  }
  int fsync(int fd) override {
    log.push_back("fsync " + names_[fd]);
    if (fail == "fsync") return errno = EIO, -1;
    return system_disk().fsync(fd);
  }
  int close(int fd) override {
    log.push_back("close " + names_[fd]);
    return system_disk().close(fd);
  }
  int renameat(int folder, const std::string& from, const std::string& to) override {
    log.push_back("rename " + from + " " + to);
    return system_disk().renameat(folder, from, to);
  }

 private:
  // Descriptor to the name it was opened with; a reused descriptor number simply overwrites its
  // entry.
  std::map<int, std::string> names_;
};

using testing::read_text;

// A scratch folder held open the way the host holds a folder it writes into.
struct Folder : testing::ScratchFolder {
  // The O_PATH descriptor refers to the directory without opening it for reading. replace_file
  // resolves names relative to it.
  int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ~Folder() { ::close(fd); }

  std::string replace(const std::string& name, const std::string& text, Disk& disk = system_disk()) {
    return replace_file(fd, name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), disk);
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(SafeWrite, NamesTheTemporaryFileAfterTheTarget) {
  // The built name is "." + name + ".loomwell-writing", 18 characters longer than the name. So 237
  // characters gives exactly 255, the longest name a typical Linux file system allows.
  EXPECT_EQ(temporary_name("Corner Shop.loomwell"), ".Corner Shop.loomwell.loomwell-writing");
  EXPECT_EQ(temporary_name("index.html"), ".index.html.loomwell-writing");
  EXPECT_EQ(temporary_name(std::string(237, 'n')), "." + std::string(237, 'n') + ".loomwell-writing");
}

// At 238 characters and above the built name would exceed 255. These names instead get some other
// hidden name that still fits and that differs between names, even ones differing only in their
// last character.
TEST(SafeWrite, GivesNamesTooLongForThatAShortHiddenTemporaryNameOfTheirOwn) {
  const std::string longest(255, 'n'), shorter(238, 'n');
  for (const std::string& name : {longest, shorter}) {
    const std::string temporary = temporary_name(name);
    EXPECT_LE(temporary.size(), 255u);
    EXPECT_EQ(temporary.front(), '.');
    EXPECT_NE(temporary, name);
  }
  EXPECT_NE(temporary_name(longest), temporary_name(shorter));
  EXPECT_NE(temporary_name(longest), temporary_name(std::string(254, 'n') + "m"));
}

TEST(SafeWrite, SavesFilesWhoseNamesFillTheSystemsLimit) {
  Folder dir;
  for (const std::size_t length : {237u, 238u, 250u, 255u}) {
    SCOPED_TRACE(length);
    // Adding the 9-character ".loomwell" makes the total exactly `length`, so both sides of the
    // 237/238 boundary are saved.
    const std::string name = std::string(length - 9, 'n') + ".loomwell";
    ASSERT_EQ(dir.replace(name, "saved"), "");
    EXPECT_EQ(read_text(dir.path / name), "saved");
  }
  EXPECT_EQ(dir.entries().size(), 4u) << "no temporary file is left behind";
}

TEST(SafeWrite, FlushesTheDataBeforeTheRenameAndTheFolderAfterIt) {
  Folder dir;
  RecordingDisk disk;
  ASSERT_EQ(dir.replace("Shop.loomwell", "{}", disk), "");
  const std::string temp = ".Shop.loomwell.loomwell-writing";
  // Any stale temporary file is unlinked first. Data is fsynced before the rename, so the target's
  // name never refers to unflushed contents. Afterwards the folder is opened as "." and fsynced so
  // the rename itself is on disk.
  EXPECT_EQ(disk.log, (std::vector<std::string>{"unlink " + temp, "open " + temp, "write " + temp, "fsync " + temp,
                                                "close " + temp, "rename " + temp + " Shop.loomwell", "open .",
                                                "fsync .", "close ."}));
  EXPECT_EQ(read_text(dir.path / "Shop.loomwell"), "{}");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"Shop.loomwell"});
}

TEST(SafeWrite, AFailedWriteOrFlushLeavesTheTargetAsItWasAndNoTemporaryFile) {
  for (const auto& [failing, error] : {std::pair{"write", ENOSPC}, std::pair{"fsync", EIO}}) {
    SCOPED_TRACE(failing);
    Folder dir;
    std::ofstream(dir.path / "Shop.loomwell") << "old";
    RecordingDisk disk;
    disk.fail = failing;
    // The error returned is the g_strerror text of the injected errno.
    EXPECT_EQ(dir.replace("Shop.loomwell", "new", disk), g_strerror(error));
    EXPECT_EQ(read_text(dir.path / "Shop.loomwell"), "old");
    // No rename may be attempted after a failed write or fsync.
    EXPECT_EQ(std::count_if(disk.log.begin(), disk.log.end(), [](auto& s) { return s.rfind("rename", 0) == 0; }), 0);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Shop.loomwell"}) << "the half-written file went again";
  }
}

TEST(SafeWrite, ReplacesAnOldFileAndAStaleTemporaryFile) {
  Folder dir;
  std::ofstream(dir.path / "index.html") << "the old page, longer than the new one";
  // Both leftovers are longer than the new text; reading back exactly "new" shows no old bytes
  // survive past the new end.
  std::ofstream(dir.path / ".index.html.loomwell-writing") << "left over from a crash, also longer";
  ASSERT_EQ(dir.replace("index.html", "new"), "");
  EXPECT_EQ(read_text(dir.path / "index.html"), "new");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"index.html"});
}

TEST(SafeWrite, WhatIsPlantedAtTheTemporaryNameLeadsNowhere) {
  testing::ScratchFolder outside;
  const fs::path victim = outside.path / "victim.txt";
  const std::string temp = ".index.html.loomwell-writing";
  const struct {
    const char* what;
    std::function<void(const fs::path& at)> plant;
  } cases[] = {
      {"a symbolic link to another file", [&](const fs::path& at) { fs::create_symlink(victim, at); }},
      {"a hard link to another file", [&](const fs::path& at) { fs::create_hard_link(victim, at); }},
      {"a symbolic link to a missing file", [&](const fs::path& at) { fs::create_symlink(outside.path / "new", at); }},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder dir;
    std::ofstream(victim) << "untouched";
    c.plant(dir.path / temp);
    // In each case the result must be an ordinary file holding the page: the victim keeps its text
    // and nothing is created through the dangling link.
    ASSERT_EQ(dir.replace("index.html", "the page"), "");
    EXPECT_EQ(read_text(dir.path / "index.html"), "the page");
    EXPECT_FALSE(fs::is_symlink(dir.path / "index.html"));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"index.html"});
    EXPECT_EQ(read_text(victim), "untouched");
    EXPECT_FALSE(fs::exists(outside.path / "new"));
  }
}

TEST(SafeWrite, AReplacedFileKeepsItsPermissions) {
  Folder dir;
  for (const mode_t mode : {0600, 0640, 0664, 0444}) {
    SCOPED_TRACE(mode);
    const fs::path target = dir.path / "Shop.loomwell";
    fs::remove(target);
    std::ofstream(target) << "old";
    // Covers 0444 too: replacing a read-only file works because a rename needs write permission on
    // the folder, not on the file.
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    ASSERT_EQ(dir.replace("Shop.loomwell", "new"), "");
    EXPECT_EQ(read_text(target), "new");
    struct stat now {};
    ASSERT_EQ(::stat(target.c_str(), &now), 0);
    // Masking with 07777 drops the file-type bits so only permission bits are compared.
    EXPECT_EQ(now.st_mode & 07777, mode);
  }
}

TEST(SafeWrite, WritesEmptyAndBinaryFiles) {
  Folder dir;
  ASSERT_EQ(dir.replace("empty.txt", ""), "");
  ASSERT_EQ(dir.replace("photo.bin", std::string("\0\xff\n\0\r", 5)), "");
  EXPECT_EQ(fs::file_size(dir.path / "empty.txt"), 0u);
  EXPECT_EQ(read_text(dir.path / "photo.bin"), std::string("\0\xff\n\0\r", 5));
}

TEST(SafeWrite, AFailedRenameKeepsTheTargetAndLeavesTheTemporaryFile) {
  Folder dir;
  const fs::path target = dir.path / "Shop.loomwell";
  // A non-empty directory at the target's name makes the rename fail.
  fs::create_directory(target);
  std::ofstream(target / "inside.txt") << "kept";
  EXPECT_FALSE(dir.replace("Shop.loomwell", "new").empty());
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(read_text(target / "inside.txt"), "kept");
  // Unlike a failed write or fsync, a failed rename leaves the temporary file in place, holding
  // the new contents.
  EXPECT_EQ(read_text(dir.path / ".Shop.loomwell.loomwell-writing"), "new");
}

}  // namespace
}  // namespace loomwell

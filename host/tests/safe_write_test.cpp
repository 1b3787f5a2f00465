#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "safe_write.h"
#include "scratch_folder.h"

namespace loomwell {
namespace {

namespace fs = std::filesystem;

// Passes every call to the real disk and records it; can make one kind of call fail.
class RecordingDisk final : public Disk {
 public:
  std::vector<std::string> log;
  std::string fail;  // the call that fails with EIO, if any

  int open(const std::string& path, int flags, mode_t mode) override {
    const int fd = system_disk().open(path, flags, mode);
    names_[fd] = fs::path(path).filename();
    log.push_back("open " + names_[fd]);
    return fd;
  }
  ssize_t write(int fd, const void* data, size_t size) override {
    log.push_back("write " + names_[fd]);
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
  int rename(const std::string& from, const std::string& to) override {
    log.push_back("rename " + fs::path(from).filename().string() + " " + fs::path(to).filename().string());
    return system_disk().rename(from, to);
  }

 private:
  std::map<int, std::string> names_;
};

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Bytes bytes_of(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(SafeWrite, NamesTheTemporaryFileAfterTheTarget) {
  EXPECT_EQ(temporary_path("/home/ann/Corner Shop.loomwell"), "/home/ann/.Corner Shop.loomwell.loomwell-writing");
  EXPECT_EQ(temporary_path("/index.html"), "/.index.html.loomwell-writing");
}

TEST(SafeWrite, FlushesTheDataBeforeTheRenameAndTheFolderAfterIt) {
  testing::ScratchFolder dir;
  const fs::path target = dir.path / "Shop.loomwell";
  RecordingDisk disk;
  ASSERT_EQ(replace_file(target, bytes_of("{}"), disk), "");
  const std::string temp = ".Shop.loomwell.loomwell-writing";
  const std::string folder = dir.path.filename();
  EXPECT_EQ(disk.log, (std::vector<std::string>{
                          "open " + temp, "write " + temp, "fsync " + temp, "close " + temp,
                          "rename " + temp + " Shop.loomwell",
                          "open " + folder, "fsync " + folder, "close " + folder}));
  EXPECT_EQ(read(target), "{}");
  EXPECT_FALSE(fs::exists(dir.path / temp));
}

TEST(SafeWrite, AFailedFlushLeavesTheTargetAsItWas) {
  testing::ScratchFolder dir;
  const fs::path target = dir.path / "Shop.loomwell";
  std::ofstream(target) << "old";
  RecordingDisk disk;
  disk.fail = "fsync";
  EXPECT_EQ(replace_file(target, bytes_of("new"), disk), g_strerror(EIO));
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(std::count_if(disk.log.begin(), disk.log.end(), [](auto& s) { return s.rfind("rename", 0) == 0; }), 0);
}

TEST(SafeWrite, ReplacesAnOldFileAndEmptiesAStaleTemporaryFile) {
  testing::ScratchFolder dir;
  const fs::path target = dir.path / "index.html";
  std::ofstream(target) << "the old page, longer than the new one";
  std::ofstream(dir.path / ".index.html.loomwell-writing") << "left over from a crash, also longer";
  ASSERT_EQ(replace_file(target, bytes_of("new")), "");
  EXPECT_EQ(read(target), "new");
  EXPECT_EQ(fs::directory_iterator(dir.path)->path().filename(), "index.html");
}

TEST(SafeWrite, WritesEmptyAndBinaryFiles) {
  testing::ScratchFolder dir;
  const Bytes binary = {0, 255, 10, 0, 13};
  ASSERT_EQ(replace_file(dir.path / "empty.txt", {}), "");
  ASSERT_EQ(replace_file(dir.path / "photo.bin", binary), "");
  EXPECT_EQ(fs::file_size(dir.path / "empty.txt"), 0u);
  EXPECT_EQ(read(dir.path / "photo.bin"), std::string("\0\xff\n\0\r", 5));
}

TEST(SafeWrite, AFailedRenameKeepsTheTargetAndLeavesTheTemporaryFile) {
  testing::ScratchFolder dir;
  const fs::path target = dir.path / "Shop.loomwell";
  fs::create_directory(target);
  std::ofstream(target / "inside.txt") << "kept";
  const std::string error = replace_file(target, bytes_of("new"));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(read(target / "inside.txt"), "kept");
  EXPECT_EQ(read(dir.path / ".Shop.loomwell.loomwell-writing"), "new");
}

TEST(SafeWrite, AMissingFolderFailsWithTheSystemsText) {
  testing::ScratchFolder dir;
  EXPECT_EQ(replace_file(dir.path / "gone" / "Shop.loomwell", bytes_of("x")), g_strerror(ENOENT));
}

}  // namespace
}  // namespace loomwell

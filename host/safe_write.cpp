#include "safe_write.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <glib.h>

#include "paths.h"

namespace loomwell {

namespace {

class SystemDisk final : public Disk {
 public:
  int open(const std::string& path, int flags, mode_t mode) override { return ::open(path.c_str(), flags, mode); }
  ssize_t write(int fd, const void* data, size_t size) override { return ::write(fd, data, size); }
  int fsync(int fd) override { return ::fsync(fd); }
  int close(int fd) override { return ::close(fd); }
  int rename(const std::string& from, const std::string& to) override { return ::rename(from.c_str(), to.c_str()); }
};

std::string system_error() { return g_strerror(errno); }

// Flush a file's data to the disk. A file system that cannot flush this kind
// of file (EINVAL) has nothing more to give, so that counts as done.
bool flushed(Disk& disk, int fd) { return disk.fsync(fd) == 0 || errno == EINVAL; }

std::string write_all(Disk& disk, int fd, const Bytes& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = disk.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return system_error();
    done += static_cast<std::size_t>(n);
  }
  return flushed(disk, fd) ? "" : system_error();
}

std::string write_temporary(const std::string& path, const Bytes& bytes, Disk& disk) {
  const int fd = disk.open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return system_error();
  std::string error = write_all(disk, fd, bytes);
  // close() reports delayed write errors on some file systems (NFS), so it counts too.
  if (disk.close(fd) != 0 && error.empty()) error = system_error();
  return error;
}

// Make the rename itself survive a power cut by flushing the folder's entries.
std::string flush_folder(const std::string& target, Disk& disk) {
  g_autofree char* folder = g_path_get_dirname(target.c_str());
  const int fd = disk.open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  // A folder that may be written but not read cannot be opened for flushing;
  // the file is already in place, so that is not a failed save.
  if (fd < 0) return "";
  std::string error = flushed(disk, fd) ? "" : system_error();
  disk.close(fd);
  return error;
}

}  // namespace

Disk& system_disk() {
  static SystemDisk disk;
  return disk;
}

std::string temporary_path(const std::string& target) {
  g_autofree char* folder = g_path_get_dirname(target.c_str());
  g_autofree char* name = g_path_get_basename(target.c_str());
  return join_path(folder, std::string(".") + name + ".loomwell-writing");
}

std::string replace_file(const std::string& target, const Bytes& bytes, Disk& disk) {
  const std::string temporary = temporary_path(target);
  if (std::string error = write_temporary(temporary, bytes, disk); !error.empty()) return error;
  if (disk.rename(temporary, target) != 0) return system_error();
  return flush_folder(target, disk);
}

}  // namespace loomwell

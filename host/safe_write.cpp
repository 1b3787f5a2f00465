#include "safe_write.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <glib.h>

namespace loomwell {

namespace {

class SystemDisk final : public Disk {
 public:
  int openat(int folder, const std::string& name, int flags, mode_t mode) override {
    return ::openat(folder, name.c_str(), flags, mode);
  }
  int unlinkat(int folder, const std::string& name) override { return ::unlinkat(folder, name.c_str(), 0); }
  ssize_t write(int fd, const void* data, size_t size) override { return ::write(fd, data, size); }
  int fsync(int fd) override { return ::fsync(fd); }
  int close(int fd) override { return ::close(fd); }
  int renameat(int folder, const std::string& from, const std::string& to) override {
    return ::renameat(folder, from.c_str(), folder, to.c_str());
  }
};

std::string system_error() { return g_strerror(errno); }

// Flush a file's data to the disk. A file system that cannot flush this kind
// of file (EINVAL) has nothing more to give, so that counts as done.
bool flushed(Disk& disk, int fd) { return disk.fsync(fd) == 0 || errno == EINVAL; }

std::string write_all(Disk& disk, int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = disk.write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return system_error();
    done += static_cast<std::size_t>(n);
  }
  return flushed(disk, fd) ? "" : system_error();
}

// Give the new file the permissions of the regular file it replaces, so that
// saving never widens or narrows who may read it. Without an old file the
// process's usual permissions stand.
void keep_permissions(int folder, const std::string& name, int fd) {
  struct stat old {};
  if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode)) return;
  // A failure leaves the usual permissions, which is no reason to lose the save.
  static_cast<void>(::fchmod(fd, old.st_mode & 07777));
}

std::string write_temporary(int folder, const std::string& name, const std::string& temporary,
                            const std::uint8_t* data, std::size_t size, Disk& disk) {
  // Whatever stands at the temporary name (a leftover, or a link, hard link or
  // FIFO planted there) goes, and the file is made new: never opened through a
  // link and never shared with another name.
  if (disk.unlinkat(folder, temporary) != 0 && errno != ENOENT) return system_error();
  const int fd = disk.openat(folder, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return system_error();
  keep_permissions(folder, name, fd);
  std::string error = write_all(disk, fd, data, size);
  // close() reports delayed write errors on some file systems (NFS), so it counts too.
  if (disk.close(fd) != 0 && error.empty()) error = system_error();
  // A half-written file is worth nothing, and on a full disk it holds the very space that
  // the next save, or anything else the person does, needs.
  if (!error.empty()) disk.unlinkat(folder, temporary);
  return error;
}

// Make the rename itself survive a power cut by flushing the folder's entries.
std::string flush_folder(int folder, Disk& disk) {
  const int fd = disk.openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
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

std::string temporary_name(const std::string& name) {
  const std::string usual = "." + name + ".loomwell-writing";
  if (usual.size() <= NAME_MAX) return usual;
  // A digest keeps the name apart from every other long name in the folder,
  // so two files being saved at once never share a temporary file.
  g_autofree char* digest = g_compute_checksum_for_data(
      G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(name.data()), name.size());
  return "." + std::string(digest, 16) + ".loomwell-writing";
}

std::string replace_file(int folder, const std::string& name, const std::uint8_t* data, std::size_t size,
                         Disk& disk) {
  const std::string temporary = temporary_name(name);
  if (std::string error = write_temporary(folder, name, temporary, data, size, disk); !error.empty()) return error;
  if (disk.renameat(folder, temporary, name) != 0) return system_error();
  return flush_folder(folder, disk);
}

}  // namespace loomwell

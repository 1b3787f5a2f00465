#include "beneath.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <glib.h>

namespace loomwell {

FolderHandle::~FolderHandle() { ::close(fd_); }

std::shared_ptr<FolderHandle> open_folder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  return fd < 0 ? nullptr : std::make_shared<FolderHandle>(fd);
}

int open_beneath(int root, const std::string& relative, int flags) {
  open_how how{};
  how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
  // Absolute links, ".." above the folder and /proc's magic links all count as ways out.
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  const std::string path = relative.empty() ? "." : relative;
  long fd;
  do fd = ::syscall(SYS_openat2, root, path.c_str(), &how, sizeof how);
  while (fd < 0 && errno == EAGAIN);  // a rename elsewhere raced the lookup; it is safe to look again
  return static_cast<int>(fd);
}

std::string beneath_error(int error) {
  if (error == ENOSYS)
    return "Loomwell cannot write into folders on this system: it needs Linux 5.6 or newer (openat2).";
  return g_strerror(error);
}

}  // namespace loomwell

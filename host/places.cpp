#include "places.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <glib.h>

#include "paths.h"
#include "safe_write.h"

namespace loomwell {

namespace {

// Say why a folder below a chosen one could not be reached: a way out counts
// as a place nobody chose.
std::string unreachable(int error, const char* way_out) { return error == EXDEV ? way_out : beneath_error(error); }

// Open the folder at `path` below `root` to work in; -1 with errno set when it cannot be reached.
int open_within(const Place& place, const std::string& path) {
  if (place.root) return open_beneath(place.root->fd(), path, O_PATH | O_DIRECTORY);
  return ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Split a path into its folder ("" below a root, "/" at the top) and its last name.
std::pair<std::string, std::string> folder_and_name(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

Place below(const Place& folder, const std::string& name) { return {folder.root, join_path(folder.path, name)}; }

std::string make_folder(const Place& folder) {
  // Each folder on the way is made inside the one above it, reached afresh from the chosen folder.
  std::string::size_type end = 0;
  while (end != std::string::npos) {
    end = folder.path.find('/', end + 1);
    const auto [above, name] = folder_and_name(folder.path.substr(0, end));
    if (name.empty()) continue;
    const int fd = open_within(folder, above);
    if (fd < 0) return unreachable(errno, kFolderNotChosen);
    const bool made = ::mkdirat(fd, name.c_str(), 0777) == 0 || errno == EEXIST;
    const int error = errno;
    ::close(fd);
    if (!made) return g_strerror(error);
  }
  // What already stood there must be a folder inside, not a file or a link out.
  const int fd = open_within(folder, folder.path);
  if (fd < 0) return unreachable(errno, kFolderNotChosen);
  ::close(fd);
  return "";
}

bool is_folder(const Place& folder) {
  const int fd = open_within(folder, folder.path);
  if (fd >= 0) ::close(fd);
  return fd >= 0;
}

std::string write_at(const Place& file, const std::uint8_t* data, std::size_t size) {
  const auto [folder_path, name] = folder_and_name(file.path);
  const int folder = open_within(file, folder_path);
  if (folder < 0) return file.root ? unreachable(errno, kFileNotChosen) : g_strerror(errno);
  std::string error = replace_file(folder, name, data, size);
  ::close(folder);
  return error;
}

}  // namespace loomwell

// Reaching paths below a chosen folder through a descriptor of it, so that no
// link, rename or ".." met on the way can lead outside the folder.
#pragma once

#include <memory>
#include <string>

namespace loomwell {

// An open folder descriptor, closed when its last owner lets go.
class FolderHandle {
 public:
  explicit FolderHandle(int fd) : fd_(fd) {}
  ~FolderHandle();
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Open the folder at `path` to reach what lies below it; null with errno set when that fails.
std::shared_ptr<FolderHandle> open_folder(const std::string& path);

// Open `relative` (a path without a leading separator, "" for the folder
// itself) below the folder `root` with `flags`, failing rather than leaving
// it. Answers the descriptor, or -1 with errno set (EXDEV for a way out).
int open_beneath(int root, const std::string& relative, int flags);

// Describe an open_beneath failure with error number `error`, naming the
// missing kernel feature where that is the cause.
std::string beneath_error(int error);

}  // namespace loomwell

// Replacing a file's contents so that a crash or power cut leaves either the
// old file or the new one, never a mix.
#pragma once

#include <string>
#include <sys/types.h>

#include "command.h"

namespace loomwell {

// The few system calls a replacement makes; tests put a recorder in between.
class Disk {
 public:
  virtual ~Disk() = default;
  // Each call answers like the system call of the same name: -1 with errno set on failure.
  virtual int open(const std::string& path, int flags, mode_t mode) = 0;
  virtual ssize_t write(int fd, const void* data, size_t size) = 0;
  virtual int fsync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const std::string& from, const std::string& to) = 0;
};

// Give the disk that makes the real system calls.
Disk& system_disk();

// Give the temporary file beside `target`: "." + its name + ".loomwell-writing".
std::string temporary_path(const std::string& target);

// Write `bytes` to the temporary file, flush it, rename it over `target` and
// flush the folder. Answers "" or the system's description of what failed;
// after a failed rename the temporary file stays and the target is untouched.
std::string replace_file(const std::string& target, const Bytes& bytes, Disk& disk = system_disk());

}  // namespace loomwell

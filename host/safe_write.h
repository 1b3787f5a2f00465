// Replacing a file's contents so that a crash or power cut leaves either the
// old file or the new one, never a mix, and so that nothing planted beside the
// file can lead the bytes anywhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace loomwell {

// The few system calls a replacement makes, all relative to an open folder;
// tests put a recorder in between.
class Disk {
 public:
  virtual ~Disk() = default;
  // Each call answers like the system call of the same name: -1 with errno set on failure.
  virtual int openat(int folder, const std::string& name, int flags, mode_t mode) = 0;
  virtual int unlinkat(int folder, const std::string& name) = 0;
  virtual ssize_t write(int fd, const void* data, size_t size) = 0;
  virtual int fsync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int renameat(int folder, const std::string& from, const std::string& to) = 0;
};

// Give the disk that makes the real system calls.
Disk& system_disk();

// Give the temporary file's name beside a file named `name`: "." + name +
// ".loomwell-writing", or, where that would pass the system's 255-byte limit,
// a shorter hidden name made from a digest of `name`.
std::string temporary_name(const std::string& name);

// Write `size` bytes at `data` to a temporary file made afresh in `folder`
// (an open folder descriptor), flush it, give it the old file's permissions,
// rename it over `name` and flush the folder. Answers "" or the system's
// description of what failed. The target is untouched by any failure; a
// temporary file that could not be written whole goes again, while after a
// failed rename it stays.
std::string replace_file(int folder, const std::string& name, const std::uint8_t* data, std::size_t size,
                         Disk& disk = system_disk());

}  // namespace loomwell

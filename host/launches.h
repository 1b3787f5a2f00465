// Files handed to the program: the one named at launch and those that arrive later.
#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace loomwell {

// The launch slot, the arrival slot and whether the page has asked yet.
class Incoming {
 public:
  void set_launch(std::string path) {
    std::lock_guard lock(launch_lock_);
    launch_ = std::move(path);
  }

 private:
  std::mutex launch_lock_;
  std::optional<std::string> launch_;
  std::mutex arrival_lock_;
  std::optional<std::string> arrival_;
  std::mutex asked_lock_;
  bool asked_ = false;
};

}  // namespace loomwell

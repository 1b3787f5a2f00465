// The page's publishing commands and the one publish that may run at a time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "command.h"
#include "publish.h"

namespace loomwell::publish {

// The publish in flight, if any, its progress, and the key files the person chose.
class Publishing {
 public:
  ~Publishing();
  // Mark a publish as running; false when one already runs.
  bool begin();
  // Mark the running publish as ended.
  void end();
  // Record how far the running publish got.
  void report(const Progress& progress);
  // Give the progress as the page shows it.
  Json progress() const;
  // Ask the running publish to stop.
  void cancel() { cancel_ = true; }
  const std::atomic<bool>& cancelled() const { return cancel_; }
  // Let `path` be used as a key file: the person chose it in the dialog.
  void choose_key(const std::string& path);
  // Tell whether the person chose `path` as a key file.
  bool key_chosen(const std::string& path) const;

 private:
  mutable std::mutex lock_;
  std::condition_variable ended_;
  bool running_ = false;
  Progress progress_;
  std::set<std::string> keys_;
  std::atomic<bool> cancel_{false};
};

// Read the website's files from a call's body: for each file, its name's
// length, the name, the data's length and the data, lengths as 32-bit
// little-endian numbers. Nothing when the body is not of that form.
std::optional<std::vector<SiteFile>> site_files(const Body& body);

// The rows of the command table for publishing.
std::vector<Command> publish_commands();

}  // namespace loomwell::publish

// Publishing a website: send only what changed, photos and the style sheet
// before the pages, each renamed into place once whole; remove what Loomwell
// itself put there and the site no longer has; then check the address.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "record.h"
#include "server.h"

namespace loomwell::publish {

struct SiteFile {
  std::string name;
  std::string data;
};

struct Progress {
  std::size_t files_done = 0;
  std::size_t files_total = 0;
  std::uint64_t bytes_done = 0;
  std::uint64_t bytes_total = 0;
};

struct Job {
  Server server;
  Login login;
  std::string accepted;        // the server identity accepted before, "" for none
  std::vector<SiteFile> files;  // the website, in export order
  std::optional<Record> last;  // what this computer last published there
};

struct Outcome {
  enum class End { Live, NotShown, Uploaded, NothingChanged, NewIdentity, Failed, Cancelled };
  End end = End::Failed;
  std::string text;      // the sentence for the person
  std::string identity;  // for NewIdentity: the fingerprint to show
  std::size_t files_sent = 0;
  std::uint64_t bytes_sent = 0;
  std::vector<std::string> removed;
  std::optional<Record> record;  // what the server now holds of Loomwell's, when known
};

// Give the refusal of a website whose file names are not all website names
// (or name a file twice), or "" when every name may be sent.
std::string name_refusal(const std::vector<SiteFile>& files);

// Publish `job`; `progress` hears of every step, `cancel` stops between and within files.
Outcome publish(const Job& job, const std::atomic<bool>& cancel, const std::function<void(const Progress&)>& progress);

// Log in and list the folder; the outcome is NothingChanged with a plain
// sentence when the connection works.
Outcome test_connection(const Job& job);

}  // namespace loomwell::publish

// One conversation with a publishing server over libcurl: listing the chosen
// folder, reading a file, putting a file in place under a temporary name, and
// removing one. Runs on whatever thread calls it, never the GTK main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server.h"

namespace loomwell::publish {

// Why a step failed, with the sentence for the person.
struct Problem {
  enum class Why { Refused, NoServer, NewIdentity, IdentityChanged, NotAllowed, Broken, Cancelled };
  Why why;
  std::string text;
  std::string identity;  // for NewIdentity: the fingerprint the person is asked to accept
};

using Step = std::optional<Problem>;

// Called with the bytes of the current file sent so far.
using Sent = std::function<void(std::uint64_t)>;

// Give the SHA-256 fingerprint of `bytes` as lower-case hex.
std::string hex_digest(const std::string& bytes);

class Remote {
 public:
  // Talk to `server`, trusting only the identity `accepted` ("" when none was
  // accepted yet); `cancel` stops a transfer in flight.
  Remote(Server server, Login login, std::string accepted, const std::atomic<bool>& cancel);
  ~Remote();
  Remote(const Remote&) = delete;
  Remote& operator=(const Remote&) = delete;

  // Fill `sizes` with the files in the folder and in its site folders
  // ("photos/x.jpg", "fonts/y.woff2"); a folder that does not exist yet lists as empty.
  Step list(std::map<std::string, std::uint64_t>& sizes);
  // Read the file `name` below the folder into `text`.
  Step read(const std::string& name, std::string& text);
  // Upload `data` as `name` below the folder: under a temporary name first,
  // renamed over `name` only once it arrived whole.
  Step put(const std::string& name, const std::string& data, const Sent& sent);
  // Remove the file `name` below the folder; with `if_there`, a file that is
  // already gone is no failure.
  Step remove(const std::string& name, bool if_there = false);
  // Log in and list the folder, to tell whether the connection works.
  Step probe();

  // What one request carries in and out (seen by libcurl's callbacks).
  struct Transfer;

 private:
  int perform(Transfer& transfer);
  Step run(Transfer& transfer);
  Step problem_of(int code, bool writing);
  std::string url_of(const std::string& name) const;
  std::string quote_path(const std::string& name) const;
  Step offer_certificate();

  Server server_;
  Login login_;
  std::string accepted_;
  const std::atomic<bool>& cancel_;
  std::string offered_;  // the identity the server showed on the last connection
  void* curl_;
};

// Give the name a file is uploaded under before it is renamed into place.
std::string upload_name(const std::string& name);

// Tell whether `name` is one of the temporary upload names.
bool is_upload_name(const std::string& name);

}  // namespace loomwell::publish

// The proof that a website is live: fetch pages from its address over HTTP(S)
// and compare them with what was uploaded.
#pragma once

#include <string>
#include <vector>

namespace loomwell::publish {

struct Shown {
  bool live = false;
  std::string reason;  // why the address does not show the pages, when it doesn't
};

struct SentFile {
  std::string name;
  const std::string* data;
};

// Tell whether `address` serves each of `files` exactly as sent.
Shown check_live(const std::string& address, const std::vector<SentFile>& files);

// Tell whether `address` is an http:// or https:// address.
bool is_web_address(const std::string& address);

}  // namespace loomwell::publish

// Outside links: web, email and phone addresses go to the person's own
// programs; the editor window shows only the program's own pages.
#pragma once

#include <string>
#include <vector>

#include "command.h"

namespace loomwell {

// What an address is to the editor window.
enum class AddressKind {
  Outside,  // http, https, mailto or tel: for the person's own programs
  Own,      // the program's own: data, blob, about, the private origin
  Other,    // anything else: refused
};

// An address read by the parser: its kind and its normal form, or the parser's error.
struct ReadAddress {
  AddressKind kind = AddressKind::Other;
  std::string uri;
  std::string error;
};

// Read an absolute address and tell what it is to the editor window.
ReadAddress read_address(const std::string& url);

// What to do with a navigation or a new-window request.
enum class LinkDecision { Allow, Refuse, RefuseAndOpen };

// Decide a navigation of the window or one of its frames.
LinkDecision decide_navigation(const ReadAddress& address);

// Decide a request for a new window or tab: never allowed; outside links open outside.
LinkDecision decide_new_window(const ReadAddress& address);

// The rows of the command table for outside links.
std::vector<Command> link_commands();

}  // namespace loomwell

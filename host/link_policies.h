// The web view's side of outside links: its navigation and new-window policies.
#pragma once

#include <webkit2/webkit2.h>

namespace loomwell {

class Shell;

// Keep `view` and its frames on the program's own pages: outside links go to
// the person's own programs through `shell`, other addresses are refused, and
// no new window is ever made.
void apply_link_policies(WebKitWebView* view, Shell& shell);

}  // namespace loomwell

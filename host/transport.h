// The private origin: serves the embedded pages and carries host commands as
// POST requests to /__invoke/<command>.
#pragma once

#include <string>

#include <webkit2/webkit2.h>

namespace loomwell {

class App;

// Register the private scheme on `context`, answering requests for `app`.
void register_private_scheme(WebKitWebContext* context, App& app);

// Show the embedded page `page` (e.g. "index.html") in `view`, at its address on the private origin.
void load_page(WebKitWebView* view, const std::string& page);

// Tell whether the address `uri` is a page of the private origin.
bool is_private_page(const std::string& uri);

}  // namespace loomwell

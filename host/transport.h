// The private origin: serves the embedded pages and carries host commands as
// POST requests to /__invoke/<command>.
#pragma once

#include <string>

#include <webkit2/webkit2.h>

namespace loomwell {

class App;

// Register the private scheme on `context`, answering requests for `app`.
void register_private_scheme(WebKitWebContext* context, App& app);

// The address of an embedded page on the private origin.
std::string page_uri(const std::string& page);

// Tell whether the address `uri` is a page of the private origin.
bool is_private_page(const std::string& uri);

}  // namespace loomwell

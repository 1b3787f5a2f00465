#include "links.h"

#include <glib.h>

#include "shell.h"
#include "state.h"
#include "values.h"

namespace loomwell {

namespace {

bool is_one_of(const char* scheme, std::initializer_list<const char*> schemes) {
  for (const char* s : schemes)
    if (g_strcmp0(scheme, s) == 0) return true;
  return false;
}

AddressKind kind_of(GUri* uri) {
  const char* scheme = g_uri_get_scheme(uri);  // always lower case
  const char* host = g_uri_get_host(uri);
  const bool own_host = host && g_ascii_strcasecmp(host, kOwnWebHost) == 0;
  if (own_host || is_one_of(scheme, {"data", "blob", "about", kPrivateScheme})) return AddressKind::Own;
  // A web address needs a host to go to.
  if (is_one_of(scheme, {"http", "https"})) return host && *host ? AddressKind::Outside : AddressKind::Other;
  return is_one_of(scheme, {"mailto", "tel"}) ? AddressKind::Outside : AddressKind::Other;
}

// Hand an outside link to the person's own program, or fail with what the person may read.
Answer open_link(Context& ctx, const Call& call) {
  const ReadAddress address = read_address(call.args.at("url"));
  if (!address.error.empty()) return Answer::fail(address.error);
  if (address.kind != AddressKind::Outside) return Answer::fail("Loomwell opens only web, email and phone links.");
  ctx.shell.open_default(address.uri);
  return Answer::none();
}

}  // namespace

ReadAddress read_address(const std::string& url) {
  g_autoptr(GError) error = nullptr;
  // Escapes are kept as written, so the address handed on is the one the page
  // gave; like a browser, the parser lets a stray "%" stand.
  const auto flags = static_cast<GUriFlags>(G_URI_FLAGS_ENCODED | G_URI_FLAGS_PARSE_RELAXED);
  g_autoptr(GUri) uri = g_uri_parse(url.c_str(), flags, &error);
  if (!uri) return {AddressKind::Other, "", error->message};
  g_autofree char* text = g_uri_to_string(uri);
  return {kind_of(uri), text, ""};
}

LinkDecision decide_navigation(const ReadAddress& address) {
  if (!address.error.empty()) return LinkDecision::Refuse;
  switch (address.kind) {
    case AddressKind::Own: return LinkDecision::Allow;
    case AddressKind::Outside: return LinkDecision::RefuseAndOpen;
    case AddressKind::Other: return LinkDecision::Refuse;
  }
  return LinkDecision::Refuse;
}

LinkDecision decide_new_window(const ReadAddress& address) {
  const bool outside = address.error.empty() && address.kind == AddressKind::Outside;
  return outside ? LinkDecision::RefuseAndOpen : LinkDecision::Refuse;
}

std::vector<Command> link_commands() {
  return {immediate("open_link", Caller::Any, {{"url", ArgType::String}}, open_link)};
}

}  // namespace loomwell

#include "link_policies.h"

#include "links.h"
#include "shell.h"

namespace loomwell {

namespace {

constexpr guint kMiddleButton = 2;

ReadAddress address_of(WebKitNavigationAction* action) {
  return read_address(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
}

// Carry out a verdict that refuses: hand an outside link to the person's own program.
void refuse(LinkDecision verdict, const ReadAddress& address, gpointer shell) {
  if (verdict == LinkDecision::RefuseAndOpen) static_cast<Shell*>(shell)->open_default(address.uri);
}

// Links followed, links with a target and the middle button, in the page and its frames.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer shell) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const ReadAddress address = address_of(action);
  // A middle click asks for a new tab even where the engine would navigate in place.
  const bool new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ||
                          webkit_navigation_action_get_mouse_button(action) == kMiddleButton;
  const LinkDecision verdict = new_window ? decide_new_window(address) : decide_navigation(address);
  if (verdict == LinkDecision::Allow) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  webkit_policy_decision_ignore(decision);
  refuse(verdict, address, shell);
  return TRUE;
}

// window.open asks for its window here without a policy decision first; no window is ever made.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer shell) {
  const ReadAddress address = address_of(action);
  refuse(decide_new_window(address), address, shell);
  return nullptr;
}

}  // namespace

void apply_link_policies(WebKitWebView* view, Shell& shell) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), &shell);
  g_signal_connect(view, "create", G_CALLBACK(on_create), &shell);
}

}  // namespace loomwell

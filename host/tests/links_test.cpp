/*
 * Tests the link rules: which addresses open_link hands to the system, as seen through the fake
 * shell's opened list. Also tests how read_address results are decided for navigation inside the
 * window and for requests to open a new window. Each table row pairs an address with the outcome
 * expected.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "links.h"

namespace loomwell {
namespace {

const char* const kOnlyOutside = "Loomwell opens only web, email and phone links.";

TEST(OpenLink, HandsOnlyWebEmailAndPhoneLinksToTheSystem) {
  testing::Harness host;
  const struct {
    std::string url;
    std::string error;   // "" when the link is opened
    std::string opened;  // what the system receives
  } cases[] = {
      {"https://example.com/menu?day=1#top", "", "https://example.com/menu?day=1#top"},
      {"http://example.com", "", "http://example.com"},
      {"MAILTO:luna@example.com", "", "mailto:luna@example.com"},
      {"tel:+44 20 7946 0000", "", "tel:+44%2020%207946%200000"},
      {"ftp://example.com/file", kOnlyOutside, ""},
      {"file:///etc/passwd", kOnlyOutside, ""},
      {"javascript:alert(1)", kOnlyOutside, ""},
      {"http://loomwell.invalid/index.html", kOnlyOutside, ""},
      {"loomwell://app/index.html", kOnlyOutside, ""},
      {"http://", kOnlyOutside, ""},
      {"https://example.com/100%", "", "https://example.com/100%"},
      {"/index.html", "URI is not absolute, and no base URI was provided", ""},
  };
  for (const auto& c : cases) {
    // Cleared per row so each row sees only what it opened.
    host.shell.opened.clear();
    const Answer got = host.call("open_link", {{"url", c.url}});
    EXPECT_EQ(got.error, c.error) << c.url;
    EXPECT_EQ(host.shell.opened, c.opened.empty() ? std::vector<std::string>{} : std::vector{c.opened}) << c.url;
  }
}

TEST(LinkPolicies, KeepTheWindowOnTheProgramsOwnPages) {
  using D = LinkDecision;
  const struct {
    std::string uri;
    D navigation, new_window;
  } cases[] = {
      {"loomwell://app/index.html", D::Allow, D::Refuse},
      {"data:text/html,<p>hi</p>", D::Allow, D::Refuse},
      {"data:text/plain,100%", D::Allow, D::Refuse},
      {"blob:loomwell://app/1b2c", D::Allow, D::Refuse},
      {"about:blank", D::Allow, D::Refuse},
      {"about:srcdoc", D::Allow, D::Refuse},
      {"http://LOOMWELL.invalid/index.html", D::Allow, D::Refuse},
      {"https://example.com/", D::RefuseAndOpen, D::RefuseAndOpen},
      {"mailto:luna@example.com", D::RefuseAndOpen, D::RefuseAndOpen},
      {"file:///etc/passwd", D::Refuse, D::Refuse},
      {"javascript:alert(1)", D::Refuse, D::Refuse},
      {"not an address", D::Refuse, D::Refuse},
  };
  for (const auto& c : cases) {
    const ReadAddress address = read_address(c.uri);
    EXPECT_EQ(decide_navigation(address), c.navigation) << c.uri;
    EXPECT_EQ(decide_new_window(address), c.new_window) << c.uri;
  }
}

}  // namespace
}  // namespace loomwell

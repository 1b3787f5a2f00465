/*
 * Tests the path helpers: comparison keys, finding .. components, taking the last component,
 * joining, decoding form values and showing bytes as UTF-8.
 */
#include <gtest/gtest.h>

#include "paths.h"

namespace loomwell {
namespace {

// path_key drops repeated slashes, . components and a trailing slash but keeps .. and letter case,
// so x/../site differs from site; a relative path never matches an absolute one.
TEST(Paths, CompareComponentByComponent) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"/home/ann/site", "/home/ann/site", true},
      {"/home/ann/site", "/home//ann///site", true},
      {"/home/ann/site", "/home/./ann/site/.", true},
      {"/home/ann/site", "/home/ann/site/", true},
      {"/home/ann/site", "/home/ann/x/../site", false},
      {"/home/ann/site", "home/ann/site", false},
      {"/home/ann/site", "/home/ann/Site", false},
      {"/", "//", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(path_key(c.a) == path_key(c.b), c.same);
  }
  EXPECT_EQ(path_key("//a/./b//"), "/a/b");
}

// Only a whole component equal to .. counts; names that merely contain two dots do not.
TEST(Paths, FindParentComponents) {
  EXPECT_TRUE(has_parent_component("/a/../b"));
  EXPECT_TRUE(has_parent_component("/a/b/.."));
  EXPECT_FALSE(has_parent_component("/a/..b/c.."));
  EXPECT_FALSE(has_parent_component("/a/./b"));
}

// A trailing slash or . is skipped; the root, a path ending in .., and the empty string give an
// empty name.
TEST(Paths, GiveTheLastComponent) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/ann/Shop.loomwell", "Shop.loomwell"}, {"/home/ann/", "ann"}, {"/home/ann/.", "ann"},
      {"/", ""}, {"/home/..", ""}, {"Shop.loomwell", "Shop.loomwell"}, {"", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(last_component(path), name) << path;
}

// Exactly one slash separates the parts whether or not the folder already ends in one.
TEST(Paths, JoinWithOneSeparator) {
  EXPECT_EQ(join_path("/site", "index.html"), "/site/index.html");
  EXPECT_EQ(join_path("/site/", "index.html"), "/site/index.html");
  EXPECT_EQ(join_path("/", "index.html"), "/index.html");
}

// + becomes a space, and hex digits decode in either case. Invalid UTF-8 becomes U+FFFD, here one
// per byte of the cut-off %E2%82. A % without two hex digits after it stays as written.
TEST(Paths, DecodeFormValues) {
  const std::pair<const char*, const char*> cases[] = {
      {"%2Fhome%2Fann%2FMy%20Site.loomwell", "/home/ann/My Site.loomwell"},
      {"a+b", "a b"},
      {"Caf%C3%A9%20%26%20Co%2B1", "Café & Co+1"},
      {"caf%c3%a9", "café"},
      {"%FF.loomwell", "\xEF\xBF\xBD.loomwell"},
      {"%E2%82", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%zz", "%zz"},
      {"/plain/path", "/plain/path"},
  };
  for (const auto& [form, text] : cases) EXPECT_EQ(decode_form_value(form), text) << form;
}

TEST(Paths, ShowBytesAsUtf8WithReplacements) {
  EXPECT_EQ(lossy_utf8("/home/ann/caf\xC3\xA9"), "/home/ann/café");
  EXPECT_EQ(lossy_utf8("/home/ann/caf\xE9"), "/home/ann/caf\xEF\xBF\xBD");
}

}  // namespace
}  // namespace loomwell

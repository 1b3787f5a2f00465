// The login secrets in a real Secret Service: gnome-keyring on the private
// session bus that publish.sh starts, its keyring unlocked for the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../file_text.h"
#include "publish/secrets.h"

namespace loomwell::publish {
namespace {

// Every field except the user is fixed, so secrets made from this helper differ only by who logs
// in.
Server server_of(const std::string& user) { return {Kind::Sftp, "shop.example", 22, user, "public_html", ""}; }

// keep_secret and forget_secret answer an empty string on success, which the ASSERTs check.
// Keeping a second secret for the same server overwrites the first rather than adding a second
// entry.
TEST(Secrets, AKeptPasswordIsFoundAgainReplacedAndForgotten) {
  const Server server = server_of("ada");
  ASSERT_EQ(keep_secret(server, "first secret"), "");
  EXPECT_EQ(kept_secret(server), "first secret");
  ASSERT_EQ(keep_secret(server, "second secret"), "");
  EXPECT_EQ(kept_secret(server), "second secret");
  ASSERT_EQ(forget_secret(server), "");
  EXPECT_EQ(kept_secret(server), std::nullopt);
}

TEST(Secrets, EachConnectionHasItsOwnSecret) {
  Server ada = server_of("ada"), bob = server_of("bob"), ftp = server_of("ada");
  // This server has the same host and user as ada and differs only in kind and port, yet no secret
  // must be found for it. So the secret's key includes kind and port.
  ftp.kind = Kind::Ftps;
  ftp.port = 21;
  ASSERT_EQ(keep_secret(ada, "ada's"), "");
  ASSERT_EQ(keep_secret(bob, "bob's"), "");
  EXPECT_EQ(kept_secret(ada), "ada's");
  EXPECT_EQ(kept_secret(bob), "bob's");
  EXPECT_EQ(kept_secret(ftp), std::nullopt);
  ASSERT_EQ(forget_secret(ada), "");
  EXPECT_EQ(kept_secret(bob), "bob's");
  // This is cleanup, so that later runs start without bob's entry.
  forget_secret(bob);
}

TEST(Secrets, NoFileInTheHomeHoldsThePasswordInTheClear) {
  const Server server = server_of("carol");
  const std::string secret = "plain-sight-7f3a";
  ASSERT_EQ(keep_secret(server, secret), "");
  // Walks every regular file under HOME and expects the secret's text in none of them.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::getenv("HOME")))
    if (entry.is_regular_file()) {
      EXPECT_EQ(testing::read_text(entry.path()).find(secret), std::string::npos) << entry.path();
    }
  forget_secret(server);
}

}  // namespace
}  // namespace loomwell::publish

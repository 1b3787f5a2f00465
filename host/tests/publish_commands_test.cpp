// The publishing commands as the page calls them, without a server: what they
// refuse before any connection, and the framing of the website's files.
#include <gtest/gtest.h>

#include "harness.h"
#include "publish/commands.h"
#include "publish/ledger.h"
#include "scratch_folder.h"

namespace loomwell::publish {
namespace {

using loomwell::testing::Harness;

// Each piece is a 4-byte little-endian length followed by its bytes, with name then data for each
// file. For example, the text "x" becomes 01 00 00 00 78.
Bytes framed(const std::vector<SiteFile>& files) {
  Bytes bytes;
  const auto piece = [&](const std::string& text) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(text.size() >> (8 * i)));
    bytes.insert(bytes.end(), text.begin(), text.end());
  };
  for (const auto& file : files) piece(file.name), piece(file.data);
  return bytes;
}

// A valid baseline connection, which each refusal case changes in exactly one key.
Json connection() {
  return {{"kind", "sftp"}, {"host", "example.com"}, {"port", 22}, {"user", "ada"},
          {"folder", "public_html"}, {"address", "https://example.com/"}};
}

std::map<std::string, std::string> described(const Json& args) {
  // The arguments travel as URI-escaped JSON in the x-publish header. With no allowed-characters
  // set, quotes, braces and spaces are all escaped.
  g_autofree gchar* escaped = g_uri_escape_string(args.dump().c_str(), nullptr, FALSE);
  return {{"x-publish", escaped}};
}

TEST(SiteFiles, ReadBackWhatThePageFramedAndRefuseACutBody) {
  // Covers binary data containing a NUL byte, and an empty file whose data piece is just a zero
  // length.
  const std::vector<SiteFile> files = {{"index.html", "<h1>Hi</h1>"}, {"photos/a.jpg", std::string("\0\xff\x01", 3)},
                                       {"empty.css", ""}};
  const Bytes bytes = framed(files);
  const auto read = site_files(Body(bytes));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 3u);
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ((*read)[i].name, files[i].name);
    EXPECT_EQ((*read)[i].data, files[i].data);
  }
  // The cuts land inside the first length (1), right after it (4), inside the 10-byte name
  // "index.html" (10), and inside the last piece's length prefix (size-1). Each must yield
  // nullopt.
  for (std::size_t cut : {1u, 4u, 10u, static_cast<unsigned>(bytes.size() - 1)})
    EXPECT_EQ(site_files(Body(Bytes(bytes.begin(), bytes.begin() + cut))), std::nullopt) << cut;
}

TEST(PublishCommands, ConnectionsThatCannotBeRightAreRefusedBeforeAnyWork) {
  const std::vector<std::pair<Json, std::string>> cases = {
      {{{"kind", "gopher"}}, "Choose how to connect: SFTP, FTP with TLS or plain FTP."},
      {{{"host", ""}}, "Give the server's name, e.g. ftp.example.com."},
      {{{"host", "evil.com/x"}}, "Give the server's name, e.g. ftp.example.com."},
      {{{"port", 0}}, "The port is a number from 1 to 65535."},
      {{{"port", 70000}}, "The port is a number from 1 to 65535."},
      {{{"user", "ada\r\nDELE index.html"}}, "The user name holds a character servers do not accept."},
      {{{"folder", "public_html/../../etc"}},
       "The folder on the server holds a character or \u201c..\u201d that Loomwell does not send."},
      {{{"address", "javascript:alert(1)"}}, "The website's address starts with https:// or http://."},
      {{{"keyFile", "/home/ada/.ssh/id_ed25519"}}, "Choose the key file in Loomwell's dialog."},
  };
  for (const auto& [change, refusal] : cases) {
    Harness harness;
    Json args = connection();
    // update overwrites the one key in the baseline, or adds it, as with keyFile.
    args.update(change);
    const Answer answer = harness.call("publish_start", nullptr, framed({{"index.html", "x"}}), described(args));
    EXPECT_EQ(answer.error, refusal) << change.dump();
    // After a refusal, progress must report that no job is running.
    EXPECT_EQ(harness.call("publish_progress", Json::object()).value.at("running"), false);
  }
}

TEST(PublishCommands, ANameTrickInTheFilesIsRefusedBeforeConnecting) {
  Harness harness;
  for (const std::string name : {"../index.html", "photos/../../x.html", "/etc/passwd", "sub/dir/page.html"}) {
    const Answer answer =
        harness.call("publish_start", nullptr, framed({{"index.html", "x"}, {name, "trick"}}), described(connection()));
    EXPECT_EQ(answer.error, "Not a file name Loomwell writes: " + name + ". Nothing was uploaded.");
  }
}

TEST(PublishCommands, OnlyTheMainWindowMayPublish) {
  Harness harness;
  // The call is made as "picker", a window other than the main one; all three commands must refuse
  // it.
  for (const std::string command : {"publish_start", "publish_cancel", "publish_progress"})
    EXPECT_EQ(harness.call(command, Json::object(), std::nullopt, {}, "picker").error,
              "Only Loomwell's own window may publish.") << command;
}

TEST(PublishCommands, ProgressAndCancelAnswerWhileNothingRuns) {
  Harness harness;
  // Cancel with nothing running answers with a value, not an error.
  EXPECT_EQ(harness.call("publish_cancel", Json::object()).kind, Answer::Kind::Value);
  const Json progress = harness.call("publish_progress", Json::object()).value;
  EXPECT_EQ(progress, Json({{"running", false}, {"filesDone", 0}, {"filesTotal", 0}, {"bytesDone", 0},
                            {"bytesTotal", 0}}));
}

TEST(Ledger, IdentitiesAreKeptPerKindHostAndPortAndForgotten) {
  loomwell::testing::ScratchFolder scratch;
  const Ledger ledger((scratch.path / "publish").string());
  Server sftp{Kind::Sftp, "example.com", 22, "ada", "public_html", ""};
  Server other_port = sftp;
  other_port.port = 2222;
  // accept answers an empty string on success. Identities are looked up by kind, host and port, so
  // port 2222 finds nothing.
  EXPECT_EQ(ledger.identity(sftp), "");
  ASSERT_EQ(ledger.accept(sftp, "SHA256:abc"), "");
  EXPECT_EQ(ledger.identity(sftp), "SHA256:abc");
  EXPECT_EQ(ledger.identity(other_port), "");
  ledger.forget_identity(sftp);
  EXPECT_EQ(ledger.identity(sftp), "");
}

TEST(Ledger, RecordsAreKeptPerProjectAndServerFolder) {
  loomwell::testing::ScratchFolder scratch;
  const Ledger ledger((scratch.path / "publish").string());
  Server server{Kind::Ftps, "example.com", 21, "ada", "public_html", ""};
  Server other_folder = server;
  other_folder.folder = "www";
  const Record record = {{"index.html", {"ab12", 4}}};
  // Records are kept per project path and server folder; another project or another folder on the
  // same server finds none.
  ledger.keep_record("/home/ada/cafe.loomwell", server, record);
  EXPECT_EQ(ledger.record("/home/ada/cafe.loomwell", server), record);
  EXPECT_EQ(ledger.record("/home/ada/shop.loomwell", server), std::nullopt);
  EXPECT_EQ(ledger.record("/home/ada/cafe.loomwell", other_folder), std::nullopt);
}

}  // namespace
}  // namespace loomwell::publish

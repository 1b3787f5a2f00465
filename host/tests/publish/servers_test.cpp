// Publishing to real servers on loopback ports, started by publish.sh:
// sshd (SFTP), vsftpd (FTP with TLS) and a static web server over the SFTP folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../file_text.h"
#include "publish/publish.h"

namespace loomwell::publish {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using End = Outcome::End;

// A missing variable is recorded as a non-fatal failure and reads as empty, so the test carries
// on. port() then turns the empty text into 0.
std::string env(const char* name) {
  const char* value = std::getenv(name);
  if (!value) ADD_FAILURE() << name << " is not set: run this through publish.sh";
  return value ? value : "";
}

int port(const char* name) { return std::atoi(env(name).c_str()); }

// This is evaluated once, during static initialisation, before any test runs. It is the
// server-side folder of the SFTP account.
const fs::path kSite = env("LOOMWELL_PUBLISH_SITE");

// A progress callback that ignores every report.
void nothing(const Progress&) {}

// Logs in by key file, with the server's host key already accepted, so a publish goes straight to
// uploading. The sixth server field is the address that the success text names.
Job sftp_job(std::vector<SiteFile> files) {
  Job job;
  job.server = {Kind::Sftp, "127.0.0.1", port("LOOMWELL_PUBLISH_SFTP_PORT"), env("LOOMWELL_PUBLISH_USER"),
                kSite.string(), env("LOOMWELL_PUBLISH_ADDRESS")};
  job.login.key_file = env("LOOMWELL_PUBLISH_KEY");
  job.accepted = env("LOOMWELL_PUBLISH_HOST_KEY");
  job.files = std::move(files);
  return job;
}

// Anonymous login with no address and no accepted identity. For FTPS this means publishing stops
// at NewIdentity until a pin is set. The folder is relative to the FTP root.
Job ftp_job(Kind kind, const std::string& folder, std::vector<SiteFile> files) {
  Job job;
  job.server = {kind, "127.0.0.1", port("LOOMWELL_PUBLISH_FTP_PORT"), "anonymous", folder, ""};
  job.files = std::move(files);
  return job;
}

// A small website: two pages, the style sheet, a photo and a font.
std::vector<SiteFile> cafe() {
  // Five files across two subfolders; the photo and the font are 40000 and 3000 bytes of filler.
  return {{"index.html", "<h1>Corner Caf\xc3\xa9</h1><img src=\"photos/cup.jpg\">"},
          {"menu.html", "<h1>Menu</h1><p>Tea 2.50</p>"},
          {"style.css", "body { color: #333 }"},
          {"photos/cup.jpg", std::string(40000, '\x7f')},
          {"fonts/0a1b2c3d4e.woff2", std::string(3000, 'w')}};
}

// Returns a pointer into the vector, which is invalidated if the vector reallocates. It is null
// when no file matches, and callers dereference it directly, so the name must be present.
SiteFile* named(std::vector<SiteFile>& files, const std::string& name) {
  for (auto& file : files)
    if (file.name == name) return &file;
  return nullptr;
}

// The folder's files other than Loomwell's record, with their contents.
std::map<std::string, std::string> folder_files(const fs::path& folder) {
  // Keys are paths relative to the folder. The publisher's record file is skipped so the result
  // can be compared with as_map. Files planted by a test are included.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename() != kRecordName)
      files[fs::relative(entry.path(), folder).string()] = read_text(entry.path());
  return files;
}

std::map<std::string, std::string> as_map(const std::vector<SiteFile>& files) {
  std::map<std::string, std::string> map;
  // When a name repeats, the later data wins.
  for (const auto& file : files) map[file.name] = file.data;
  return map;
}

class Sftp : public ::testing::Test {
 protected:
  void SetUp() override {
    // Empties the folder but keeps the folder itself, because it is the SFTP job's target path.
    for (const auto& entry : fs::directory_iterator(kSite)) fs::remove_all(entry.path());
  }
  // Publish `job` to its end, failing the test unless it ends with `end`.
  Outcome publish_expecting(const Job& job, End end) {
    const std::atomic<bool> cancel{false};
    Outcome outcome = publish(job, cancel, nothing);
    EXPECT_EQ(outcome.end, end) << outcome.text;
    return outcome;
  }
};

TEST_F(Sftp, FirstPublishSendsEveryFileAndProvesTheSiteLive) {
  const Outcome outcome = publish_expecting(sftp_job(cafe()), End::Live);
  EXPECT_EQ(outcome.text, "Your website is live at " + env("LOOMWELL_PUBLISH_ADDRESS"));
  EXPECT_EQ(outcome.files_sent, 5u);
  EXPECT_EQ(folder_files(kSite), as_map(cafe()));
}

TEST_F(Sftp, SecondPublishWithNothingChangedSendsNothing) {
  Job job = sftp_job(cafe());
  // The record returned by a publish becomes job.last, the baseline that the next publish compares
  // against.
  job.last = publish_expecting(job, End::Live).record;
  const Outcome again = publish_expecting(job, End::NothingChanged);
  EXPECT_EQ(again.bytes_sent, 0u);
  EXPECT_EQ(again.files_sent, 0u);
}

TEST_F(Sftp, OneChangedTextSendsOnlyThatPage) {
  Job job = sftp_job(cafe());
  job.last = publish_expecting(job, End::Live).record;
  named(job.files, "menu.html")->data = "<h1>Menu</h1><p>Tea 2.80</p>";
  const Outcome outcome = publish_expecting(job, End::Live);
  EXPECT_EQ(outcome.files_sent, 1u);
  // Only the changed page's bytes count: the new menu text is 28 bytes.
  EXPECT_EQ(outcome.bytes_sent, named(job.files, "menu.html")->data.size());
  EXPECT_EQ(read_text(kSite / "menu.html"), "<h1>Menu</h1><p>Tea 2.80</p>");
}

TEST_F(Sftp, ADeletedPageGoesButFilesLoomwellDidNotPutThereStay) {
  Job job = sftp_job(cafe());
  job.last = publish_expecting(job, End::Live).record;
  // These files are written straight into the site folder and appear in no record, so the next
  // publish must leave them.
  std::ofstream(kSite / "guestbook.php") << "<?php // the host's own";
  std::ofstream(kSite / "photos" / "logo.png") << "someone else's";
  // Index 1 in cafe() is menu.html.
  job.files.erase(job.files.begin() + 1);  // menu.html
  const Outcome outcome = publish_expecting(job, End::Live);
  EXPECT_EQ(outcome.removed, std::vector<std::string>{"menu.html"});
  EXPECT_FALSE(fs::exists(kSite / "menu.html"));
  EXPECT_TRUE(fs::exists(kSite / "guestbook.php"));
  EXPECT_TRUE(fs::exists(kSite / "photos" / "logo.png"));
}

TEST_F(Sftp, AWrongPasswordIsNamedAndNothingIsSent) {
  Job job = sftp_job(cafe());
  // Replaces the whole login with a wrong password and no key file.
  job.login = {"not-the-password", ""};
  const Outcome outcome = publish_expecting(job, End::Failed);
  EXPECT_EQ(outcome.text, "The server refused the password");
  EXPECT_TRUE(folder_files(kSite).empty());
}

TEST_F(Sftp, NoServerAtThePortIsNamed) {
  Job job = sftp_job(cafe());
  // No listener is expected on this port. The failure text names host and port.
  job.server.port = port("LOOMWELL_PUBLISH_NO_SERVER_PORT");
  const Outcome outcome = publish_expecting(job, End::Failed);
  EXPECT_EQ(outcome.text, "No server answered at 127.0.0.1:" + env("LOOMWELL_PUBLISH_NO_SERVER_PORT"));
}

TEST_F(Sftp, TheFirstConnectionShowsTheHostKeyAndSendsNothing) {
  Job job = sftp_job(cafe());
  // An empty accepted key means the server is met for the first time. The outcome must carry the
  // key it offered, and nothing may be uploaded.
  job.accepted = "";
  const Outcome outcome = publish_expecting(job, End::NewIdentity);
  EXPECT_EQ(outcome.identity, env("LOOMWELL_PUBLISH_HOST_KEY"));
  EXPECT_TRUE(folder_files(kSite).empty());
}

TEST_F(Sftp, AChangedHostKeyStopsBeforeAnythingIsUploaded) {
  Job job = sftp_job(cafe());
  // A known but different key ends in Failed, not NewIdentity. This separates a changed identity
  // from a first contact.
  job.accepted = env("LOOMWELL_PUBLISH_OTHER_HOST_KEY");
  const Outcome outcome = publish_expecting(job, End::Failed);
  EXPECT_EQ(outcome.text,
            "The server's identity changed since last time \u2014 this can mean someone is in between. "
            "Nothing was uploaded.");
  EXPECT_TRUE(folder_files(kSite).empty());
}

// The old site, then a new one whose photos are large enough to be cut off in flight.
std::vector<SiteFile> heavier(const std::vector<SiteFile>& old) {
  std::vector<SiteFile> files = old;
  named(files, "index.html")->data = "<h1>Corner Caf\xc3\xa9</h1><p>Now with cake</p>";
  // Adds four 500000-byte photos, 2000000 bytes in all, far beyond the 700000-byte cancel point
  // below.
  for (char n : {'1', '2', '3', '4'}) files.push_back({std::string("photos/cake") + n + ".jpg", std::string(500000, n)});
  return files;
}

TEST_F(Sftp, CancellingHalfWayLeavesTheOldSiteAndALaterPublishCompletes) {
  Job job = sftp_job(cafe());
  job.last = publish_expecting(job, End::Live).record;
  job.files = heavier(cafe());
  std::atomic<bool> cancel{false};
  // The callback receives publish's progress reports. Raising cancel once more than 700000 bytes
  // are done stops the run among the new photos.
  const Outcome cut = publish(job, cancel, [&](const Progress& progress) {
    if (progress.bytes_done > 700000) cancel = true;
  });
  EXPECT_EQ(cut.end, End::Cancelled) << cut.text;
  // Even though index.html changed in the new job, the old page must still be served after the
  // cut.
  EXPECT_EQ(folder_files(kSite).at("index.html"), as_map(cafe()).at("index.html"));
  EXPECT_FALSE(fs::exists(kSite / "photos" / "cake4.jpg"));

  // A cancelled run may or may not return a record; when it does, it becomes the baseline for the
  // retry.
  if (cut.record) job.last = cut.record;
  const Outcome done = publish_expecting(job, End::Live);
  EXPECT_EQ(folder_files(kSite), as_map(job.files));
}

TEST_F(Sftp, AConnectionDroppedMidFileLeavesTheOldSiteAndALaterPublishCompletes) {
  Job job = sftp_job(cafe());
  job.last = publish_expecting(job, End::Live).record;
  job.files = heavier(cafe());
  Job dropped = job;
  // The copy points at the drop port; the run must fail with text mentioning that the connection
  // broke off.
  dropped.server.port = port("LOOMWELL_PUBLISH_DROP_PORT");
  const Outcome cut = publish_expecting(dropped, End::Failed);
  EXPECT_NE(cut.text.find("broke off"), std::string::npos) << cut.text;
  EXPECT_EQ(folder_files(kSite).at("index.html"), as_map(cafe()).at("index.html"));

  // The intact job still carries the record from the first publish, because the dropped run's
  // outcome is not kept.
  publish_expecting(job, End::Live);
  EXPECT_EQ(folder_files(kSite), as_map(job.files));
}

TEST_F(Sftp, ANameLeavingTheFolderIsRefusedBeforeConnecting) {
  // Parent escapes, an absolute path, a name in a folder cafe() doesn't use, and names beginning
  // with a dot that resemble Loomwell's own record and upload names must all be refused.
  for (const std::string name : {"../escape.html", "photos/../../escape.html", "/etc/escape.html", "a/b.html",
                                  ".loomwell-published.json", "photos/.loomwell-upload-x.jpg"}) {
    std::vector<SiteFile> files = cafe();
    files.push_back({name, "trick"});
    const Outcome outcome = publish_expecting(sftp_job(files), End::Failed);
    EXPECT_EQ(outcome.text, "Not a file name Loomwell writes: " + name + ". Nothing was uploaded.");
    // The valid cafe files are not sent either, since the refusal comes before connecting.
    EXPECT_TRUE(folder_files(kSite).empty()) << name;
  }
  EXPECT_FALSE(fs::exists(kSite.parent_path() / "escape.html"));
}

TEST_F(Sftp, APlantedRecordCannotLeadARemovalOutsideTheFolder) {
  const fs::path outside = kSite.parent_path() / "keep.txt";
  std::ofstream(outside) << "not the website's";
  // A planted record lists two paths reaching outside the folder, each with size 17, the length of
  // the outside file's text. Publishing must not delete that file.
  std::ofstream(kSite / kRecordName)
      << R"({"files": {"../keep.txt": {"sha256": "", "size": 17}, "photos/../../keep.txt": {"sha256": "", "size": 17}}})";
  publish_expecting(sftp_job(cafe()), End::Live);
  EXPECT_TRUE(fs::exists(outside));
  fs::remove(outside);
}

class Ftp : public ::testing::Test {
 protected:
  // The FTP server's root; the folders a job names ("site", "locked") lie beneath it.
  const fs::path root = env("LOOMWELL_PUBLISH_FTP_ROOT");
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(root / "site")) fs::remove_all(entry.path());
  }
  // The pin of the test server's self-signed certificate, as offered on the first connection.
  std::string accepted_pin() {
    // A connection test with no files and no accepted pin should stop at NewIdentity. The rfind at
    // position 0 checks that the identity begins with "sha256//".
    const Outcome first = test_connection(ftp_job(Kind::Ftps, "site", {}));
    EXPECT_EQ(first.end, End::NewIdentity) << first.text;
    EXPECT_EQ(first.identity.rfind("sha256//", 0), 0u) << first.identity;
    return first.identity;
  }
};

TEST_F(Ftp, ASelfSignedCertificateIsTrustedOnlyOnceAcceptedAndThenByItsPin) {
  Job job = ftp_job(Kind::Ftps, "site", cafe());
  const std::atomic<bool> cancel{false};
  // Without an accepted pin, a full publish also stops at NewIdentity and sends nothing.
  EXPECT_EQ(publish(job, cancel, nothing).end, End::NewIdentity);
  EXPECT_TRUE(folder_files(root / "site").empty());

  job.accepted = accepted_pin();
  const Outcome outcome = publish(job, cancel, nothing);
  // With an empty address the expected end is Uploaded rather than Live.
  EXPECT_EQ(outcome.end, End::Uploaded) << outcome.text;
  EXPECT_EQ(folder_files(root / "site"), as_map(cafe()));
  job.last = outcome.record;
  EXPECT_EQ(publish(job, cancel, nothing).end, End::NothingChanged);

  // A value shaped like a pin but unequal to the server's must make the publish fail.
  job.accepted = "sha256//" + std::string(43, 'B') + "=";
  EXPECT_EQ(publish(job, cancel, nothing).end, End::Failed);
}

TEST_F(Ftp, PlainFtpPublishesAndRemovesOnlyItsOwnFiles) {
  Job job = ftp_job(Kind::Ftp, "site", cafe());
  const std::atomic<bool> cancel{false};
  // Plain FTP needs no accepted identity; the first run's record becomes the baseline for the
  // removal run.
  job.last = publish(job, cancel, nothing).record;
  EXPECT_EQ(folder_files(root / "site"), as_map(cafe()));
  std::ofstream(root / "site" / "stats.txt") << "the host's";
  job.files.erase(job.files.begin() + 1);
  const Outcome outcome = publish(job, cancel, nothing);
  EXPECT_EQ(outcome.removed, std::vector<std::string>{"menu.html"}) << outcome.text;
  EXPECT_TRUE(fs::exists(root / "site" / "stats.txt"));
}

TEST_F(Ftp, AFolderWithoutWritePermissionIsNamed) {
  // The expected refusal is that the server won't let Loomwell write in "locked"; the message
  // names that folder in curly quotes.
  Job job = ftp_job(Kind::Ftps, "locked", cafe());
  job.accepted = accepted_pin();
  const std::atomic<bool> cancel{false};
  const Outcome outcome = publish(job, cancel, nothing);
  EXPECT_EQ(outcome.end, End::Failed);
  EXPECT_EQ(outcome.text, "The server did not let Loomwell write in the folder \u201clocked\u201d.");
  EXPECT_TRUE(folder_files(root / "locked").empty());
}

}  // namespace
}  // namespace loomwell::publish

/*
 * Runs one publish from start to end. It refuses bad file names, lists the server folder and reads
 * the record kept beside the site, then works out which files changed, which of Loomwell's files
 * are stale and which half-finished uploads remain. Changed files go up with pages last, stale
 * files are removed, and only then is the record rewritten. Any failing step ends the run through
 * one lambda that still writes the record on cancel. With a web address, the pages sent are
 * fetched back to show the site is live.
 */
#include "publish.h"

#include <set>

#include "proof.h"
#include "remote.h"

namespace loomwell::publish {

namespace {

// Needs more than the five characters of ".html", so ".html" alone is no page, while
// "photos/a.html" is one.
bool is_page(const std::string& name) {
  return name.size() > 5 && name.compare(name.size() - 5, 5, ".html") == 0;
}

Outcome ended(Outcome::End end, std::string text) {
  Outcome outcome;
  outcome.end = end;
  outcome.text = std::move(text);
  return outcome;
}

Outcome failed(const Problem& problem) {
  using Why = Problem::Why;
  // Cancelled and NewIdentity keep their own ends, and every other reason becomes Failed. The
  // identity is copied so a NewIdentity outcome can show the fingerprint.
  Outcome outcome = ended(problem.why == Why::Cancelled      ? Outcome::End::Cancelled
                          : problem.why == Why::NewIdentity ? Outcome::End::NewIdentity
                                                            : Outcome::End::Failed,
                          problem.text);
  outcome.identity = problem.identity;
  return outcome;
}

// What the server holds of Loomwell's: the record beside the site, trusted
// entry by entry only where the server's listing shows that size and this
// computer's own record (when it has one) agrees.
Record confirmed(const Record& there, const std::map<std::string, std::uint64_t>& sizes,
                 const std::optional<Record>& last) {
  Record held;
  for (const auto& [name, entry] : there) {
    const auto listed = sizes.find(name);
    if (listed == sizes.end()) continue;
    // Trusted only when the listed size equals the recorded one and any local entry is identical.
    // For example, a listing of 120 bytes against a record of 120 keeps the digest, while a
    // listing of 118 gives Entry{"", 118}.
    const bool agrees = listed->second == entry.size && (!last || (last->count(name) && last->at(name) == entry));
    // An entry that cannot be trusted is still Loomwell's file, but is sent again.
    held[name] = agrees ? entry : Entry{"", listed->second};
  }
  // Files this computer recorded but the server's record lacks are still claimed when the listing
  // shows them, with an empty digest.
  if (last)
    for (const auto& [name, entry] : *last)
      if (!held.count(name) && sizes.count(name)) held[name] = Entry{"", sizes.at(name)};
  return held;
}

// Put the files in sending order: everything a page uses first, the pages last.
std::vector<const SiteFile*> sending_order(const std::vector<const SiteFile*>& files) {
  std::vector<const SiteFile*> ordered;
  // Two passes over one list keep the export order within each group.
  for (bool pages : {false, true})
    for (const SiteFile* file : files)
      if (is_page(file->name) == pages) ordered.push_back(file);
  return ordered;
}

}  // namespace

std::string name_refusal(const std::vector<SiteFile>& files) {
  std::set<std::string> names;
  for (const auto& file : files)
    if (!is_site_name(file.name) || !names.insert(file.name).second)
      return "Not a file name Loomwell writes: " + file.name + ". Nothing was uploaded.";
  return "";
}

Outcome publish(const Job& job, const std::atomic<bool>& cancel,
                const std::function<void(const Progress&)>& progress) {
  if (std::string refused = name_refusal(job.files); !refused.empty()) return ended(Outcome::End::Failed, refused);
  std::set<std::string> names;
  for (const auto& file : job.files) names.insert(file.name);

  Remote remote(job.server, job.login, job.accepted, cancel);
  std::map<std::string, std::uint64_t> sizes;
  if (Step problem = remote.list(sizes)) return failed(*problem);
  Record there;
  // The record is read only when the listing shows it. Text that is not a record counts as an
  // empty one, so no digest from the server is trusted.
  if (sizes.count(kRecordName)) {
    std::string text;
    if (Step problem = remote.read(kRecordName, text)) return failed(*problem);
    there = record_from(text).value_or(Record{});
  }
  Record record = confirmed(there, sizes, job.last);

  std::vector<const SiteFile*> changed;
  std::vector<std::string> digests;
  Progress done;
  for (const auto& file : job.files) {
    const std::string digest = hex_digest(file.data);
    const auto held = record.find(file.name);
    // An empty digest never equals a hex digest, so every untrusted entry is sent again.
    if (held != record.end() && held->second.digest == digest) continue;
    changed.push_back(&file);
    done.bytes_total += file.data.size();
  }
  std::vector<std::string> stale, unfinished;
  for (const auto& [name, entry] : record)
    if (!names.count(name)) stale.push_back(name);
  for (const auto& [name, size] : sizes)
    if (is_upload_name(name)) unfinished.push_back(name);  // left by a publish that was cut short
  // there == record also catches a server record that confirmed altered, for example by clearing a
  // digest, so such a record is rewritten even when no file needs sending.
  if (changed.empty() && stale.empty() && unfinished.empty() && there == record) {
    Outcome outcome = ended(Outcome::End::NothingChanged, "Nothing changed since the last publish, so nothing was sent.");
    outcome.record = record;
    return outcome;
  }

  Outcome outcome;
  done.files_total = changed.size();
  progress(done);
  // Keep the record beside the site true to what is there, even when cut short.
  const auto keep_record = [&]() {
    // A second connection with a flag that is never set, because the main one would abort at once
    // on the cancel that is already set; outcome.record is set only when this write succeeds.
    const std::atomic<bool> never{false};
    Remote writer(job.server, job.login, job.accepted, never);
    if (!writer.put(kRecordName, record_text(record), [](std::uint64_t) {})) outcome.record = record;
  };
  const auto stop = [&](const Problem& problem) {
    const Outcome why = failed(problem);
    outcome.end = why.end;
    outcome.text = why.text;
    // Other failures leave outcome.record unset.
    if (problem.why == Problem::Why::Cancelled) keep_record();
    return outcome;
  };
  // Leftover temporary uploads go first; if_there makes one that is already gone no failure.
  for (const auto& name : unfinished)
    if (Step problem = remote.remove(name, true)) return stop(*problem);
  for (const SiteFile* file : sending_order(changed)) {
    // Progress adds the bytes of earlier files: after a 300-byte file, 40 bytes of the next report
    // 340.
    const std::uint64_t before = done.bytes_done;
    Step problem = remote.put(file->name, file->data, [&](std::uint64_t sent) {
      done.bytes_done = before + sent;
      progress(done);
    });
    if (problem) return stop(*problem);
    // Recorded only once put returned, which is after the rename, so the record of a run that was
    // cut short lists only files that are in place.
    record[file->name] = Entry{hex_digest(file->data), file->data.size()};
    done.bytes_done = before + file->data.size();
    ++done.files_done;
    outcome.files_sent = done.files_done;
    outcome.bytes_sent = done.bytes_done;
    progress(done);
    // Checked between files too, since a transfer whose last byte has left is not aborted.
    if (cancel.load()) return stop(Problem{Problem::Why::Cancelled, "Publishing was cancelled. The website online was left as it was.", ""});
  }
  for (const auto& name : stale) {
    if (Step problem = remote.remove(name)) return stop(*problem);
    record.erase(name);
    outcome.removed.push_back(name);
  }
  // Written after every send and removal, so the record matches the folder.
  if (Step problem = remote.put(kRecordName, record_text(record), [](std::uint64_t) {})) return stop(*problem);
  outcome.record = record;

  const std::string& address = job.server.address;
  // Without an http(s) address the run ends as Uploaded, with no live check.
  if (!is_web_address(address)) {
    outcome.end = Outcome::End::Uploaded;
    outcome.text = "Uploaded. Give the website's address to check that it is live.";
    return outcome;
  }
  std::vector<SentFile> proof;
  for (const SiteFile* file : changed)
    if (is_page(file->name)) proof.push_back({file->name, &file->data});
  // With no page sent, the first page still shows whether the address leads here.
  if (proof.empty() && !job.files.empty()) proof.push_back({job.files.front().name, &job.files.front().data});
  const Shown shown = check_live(address, proof);
  outcome.end = shown.live ? Outcome::End::Live : Outcome::End::NotShown;
  outcome.text = shown.live ? "Your website is live at " + address
                            : "Uploaded, but " + address + " doesn't show it yet: " + shown.reason + ".";
  return outcome;
}

Outcome test_connection(const Job& job) {
  const std::atomic<bool> never{false};
  Remote remote(job.server, job.login, job.accepted, never);
  if (Step problem = remote.probe()) return failed(*problem);
  return ended(Outcome::End::NothingChanged, "The connection works: Loomwell logged in to " +
                                                 host_and_port(job.server) + " and can see the folder.");
}

}  // namespace loomwell::publish

// Publish one exported site from a folder to an SFTP server once, for the
// benchmarks: prints the time taken, the files and bytes sent and how it ended.
// Usage: bench-publish folder port user key-file host-key server-folder
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "publish/publish.h"

namespace fs = std::filesystem;
using namespace loomwell::publish;

int main(int argc, char** argv) {
  if (argc != 7) {
    std::cerr << "usage: bench-publish folder port user key-file host-key server-folder\n";
    return 2;
  }
  const fs::path folder = argv[1];
  Job job;
  job.server = {Kind::Sftp, "127.0.0.1", std::atoi(argv[2]), argv[3], argv[6], ""};
  job.login.key_file = argv[4];
  job.accepted = argv[5];
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream data;
    data << in.rdbuf();
    job.files.push_back({fs::relative(entry.path(), folder).string(), data.str()});
  }
  const std::atomic<bool> cancel{false};
  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome = publish(job, cancel, [](const Progress&) {});
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::cout << "{\"ms\": " << ms << ", \"files\": " << outcome.files_sent << ", \"bytes\": " << outcome.bytes_sent
            << ", \"failed\": " << (outcome.end == Outcome::End::Failed ? "true" : "false") << "}\n";
  if (outcome.end == Outcome::End::Failed) std::cerr << outcome.text << "\n";
  return outcome.end == Outcome::End::Failed ? 1 : 0;
}

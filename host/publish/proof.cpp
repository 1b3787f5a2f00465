/*
 * Checks that a website shows what was just uploaded: check_live builds each sent file's web
 * address under the site's address, fetches it with libcurl over HTTP or HTTPS only, and compares
 * the body byte for byte with the sent data. It stops at the first file that fails and answers why
 * in a sentence.
 */
#include "proof.h"

#include <curl/curl.h>

namespace loomwell::publish {

namespace {

size_t on_receive(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Give the address of `name` below `address`, each part of the name escaped.
std::string address_of(CURL* curl, std::string address, const std::string& name) {
  if (address.back() != '/') address += '/';
  std::size_t start = 0;
  while (true) {
    const auto slash = name.find('/', start);
    const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    char* out = curl_easy_escape(curl, part.data(), static_cast<int>(part.size()));
    address += out;
    curl_free(out);
    if (slash == std::string::npos) return address;
    address += '/';
    start = slash + 1;
  }
}

}  // namespace

bool is_web_address(const std::string& address) {
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

Shown check_live(const std::string& address, const std::vector<SentFile>& files) {
  CURL* curl = curl_easy_init();
  // Starts as live, so an empty file list counts as live.
  Shown shown{true, ""};
  for (const auto& file : files) {
    std::string body;
    const std::string url = address_of(curl, address, file.name);
    // The reset drops the previous file's options, so every option is set again for each request.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed too, at most five, but never to a protocol other than HTTP or HTTPS.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    // Ask past caches between here and the server; what remains is the server's own.
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Checked in this order: no answer at all, then 404, then any status other than 200, then a
    // body that differs from the sent bytes.
    if (code != CURLE_OK) {
      shown = {false, std::string("the address does not reach a web server yet (") + curl_easy_strerror(code) + ")"};
    } else if (status == 404) {
      shown = {false, file.name + " is not there: the folder on the server may not be the one the address shows"};
    } else if (status != 200) {
      shown = {false, "the web server answered " + std::to_string(status) + " for " + file.name};
    } else if (body != *file.data) {
      shown = {false, "it still shows an older " + file.name + ", perhaps from a cache; try again in a few minutes"};
    }
    if (!shown.live) break;
  }
  curl_easy_cleanup(curl);
  return shown;
}

}  // namespace loomwell::publish

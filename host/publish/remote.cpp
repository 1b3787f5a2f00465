#include "remote.h"

#include "record.h"

#include <cstring>
#include <sstream>
#include <vector>

#include <curl/curl.h>
#include <glib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace loomwell::publish {

namespace {

constexpr char kUploadPrefix[] = ".loomwell-upload-";
// A pin that matches no key: asked for when only the certificate is wanted,
// so the handshake stops before the login is sent.
constexpr char kNoPin[] = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

std::string sha256(const unsigned char* data, std::size_t size) {
  g_autoptr(GChecksum) sum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(sum, data, size);
  std::vector<guint8> digest(32);
  gsize length = digest.size();
  g_checksum_get_digest(sum, digest.data(), &length);
  g_autofree gchar* text = g_base64_encode(digest.data(), length);
  return text;
}

// The OpenSSH form of a host key's fingerprint: "SHA256:" and unpadded base64.
std::string ssh_fingerprint(const char* key, std::size_t size) {
  std::string text = sha256(reinterpret_cast<const unsigned char*>(key), size);
  while (!text.empty() && text.back() == '=') text.pop_back();
  return "SHA256:" + text;
}

// The pin of a PEM certificate's public key, in libcurl's "sha256//" form.
std::string certificate_pin(const std::string& pem) {
  BIO* in = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  X509* certificate = PEM_read_bio_X509(in, nullptr, nullptr, nullptr);
  BIO_free(in);
  if (!certificate) return "";
  unsigned char* der = nullptr;
  const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), &der);
  std::string pin = length > 0 ? "sha256//" + sha256(der, static_cast<std::size_t>(length)) : "";
  OPENSSL_free(der);
  X509_free(certificate);
  return pin;
}

std::string escaped(CURL* curl, const std::string& text) {
  char* out = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
  std::string result = out ? out : "";
  curl_free(out);
  return result;
}

// Split "photos/x.jpg" into its folder part ("photos/") and its last name.
std::pair<std::string, std::string> split_name(const std::string& name) {
  const auto slash = name.rfind('/');
  if (slash == std::string::npos) return {"", name};
  return {name.substr(0, slash + 1), name.substr(slash + 1)};
}

// Read one line of an "ls -l" listing (SFTP and FTP servers both answer so):
// a plain file's name and size.
bool listed_file(const std::string& line, std::string& name, std::uint64_t& size) {
  if (line.empty() || line[0] != '-') return false;
  std::istringstream fields(line);
  std::string field;
  for (int i = 0; i < 8; ++i) {
    if (!(fields >> field)) return false;
    if (i == 4) {
      if (field.find_first_not_of("0123456789") != std::string::npos) return false;
      size = std::stoull(field);
    }
  }
  std::getline(fields, name);
  name.erase(0, name.find_first_not_of(' '));
  while (!name.empty() && (name.back() == '\r' || name.back() == '\n')) name.pop_back();
  return !name.empty();
}

}  // namespace

std::string hex_digest(const std::string& bytes) {
  g_autofree gchar* text = g_compute_checksum_for_data(
      G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  return text;
}

std::string upload_name(const std::string& name) {
  const auto [folder, last] = split_name(name);
  return folder + kUploadPrefix + last;
}

bool is_upload_name(const std::string& name) {
  return split_name(name).second.rfind(kUploadPrefix, 0) == 0;
}

// What one libcurl request carries in and out.
struct Remote::Transfer {
  std::string url;
  const std::string* upload = nullptr;  // bytes to send, or none
  bool listing = false;
  std::size_t offset = 0;
  bool sending = false;  // true while bytes of the upload are still to go
  std::string received;
  std::vector<std::string> after;  // commands run once the transfer is done
  bool pin_only = false;  // ask only for the certificate, never log in
  const Sent* sent = nullptr;
  const std::atomic<bool>* cancel = nullptr;
  const std::string* accepted = nullptr;
  std::string* offered = nullptr;
};

namespace {

size_t on_receive(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

size_t on_send(char* buffer, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Remote::Transfer*>(user);
  const std::size_t left = transfer.upload->size() - transfer.offset;
  const std::size_t n = std::min(left, size * count);
  std::memcpy(buffer, transfer.upload->data() + transfer.offset, n);
  transfer.offset += n;
  transfer.sending = transfer.offset < transfer.upload->size();
  return n;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
  auto& transfer = *static_cast<Remote::Transfer*>(user);
  if (transfer.sent && uploaded > 0) (*transfer.sent)(static_cast<std::uint64_t>(uploaded));
  // Once the last byte left, the rename into place must run to its end.
  const bool stoppable = transfer.upload == nullptr || transfer.sending;
  return stoppable && transfer.cancel->load() ? 1 : 0;
}

// Accept the SSH host key only when it is the one accepted before; remember what was offered.
int on_host_key(void* user, int, const char* key, size_t length) {
  auto& transfer = *static_cast<Remote::Transfer*>(user);
  *transfer.offered = ssh_fingerprint(key, length);
  return *transfer.offered == *transfer.accepted ? CURLKHMATCH_OK : CURLKHMATCH_MISMATCH;
}

}  // namespace

Remote::Remote(Server server, Login login, std::string accepted, const std::atomic<bool>& cancel)
    : server_(std::move(server)), login_(std::move(login)), accepted_(std::move(accepted)), cancel_(cancel),
      curl_(curl_easy_init()) {}

Remote::~Remote() { curl_easy_cleanup(static_cast<CURL*>(curl_)); }

std::string Remote::url_of(const std::string& name) const {
  auto* curl = static_cast<CURL*>(curl_);
  std::string url = server_.kind == Kind::Sftp ? "sftp://" : "ftp://";
  url += host_and_port(server_);
  std::string path = server_.folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  // SFTP paths are absolute, "/~/" standing for the login's home; FTP paths
  // are relative to where the login starts unless they begin with "/".
  const bool absolute = !path.empty() && path[0] == '/';
  if (server_.kind == Kind::Sftp) url += absolute ? "" : "/~";
  url += absolute && server_.kind != Kind::Sftp ? "/%2F" : "/";
  std::size_t start = absolute ? 1 : 0;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    url += escaped(curl, part);
    if (slash == std::string::npos) break;
    url += '/';
    start = slash + 1;
  }
  return url;
}

std::string Remote::quote_path(const std::string& name) const {
  if (server_.kind != Kind::Sftp) return split_name(name).second;
  std::string path = server_.folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return "\"" + (!path.empty() && path[0] == '/' ? path : "/~/" + path) + "\"";
}

int Remote::perform(Transfer& transfer) {
  auto* curl = static_cast<CURL*>(curl_);
  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
  // A server that stops answering counts as a broken connection after half a minute.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(curl, CURLOPT_USERNAME, server_.user.c_str());
  transfer.cancel = &cancel_;
  transfer.accepted = &accepted_;
  transfer.offered = &offered_;
  if (server_.kind == Kind::Sftp) {
    curl_easy_setopt(curl, CURLOPT_SSH_HOSTKEYFUNCTION, on_host_key);
    curl_easy_setopt(curl, CURLOPT_SSH_HOSTKEYDATA, &transfer);
    if (!login_.key_file.empty()) {
      curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
      curl_easy_setopt(curl, CURLOPT_SSH_PRIVATE_KEYFILE, login_.key_file.c_str());
      curl_easy_setopt(curl, CURLOPT_KEYPASSWD, login_.password.c_str());
    } else {
      curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES,
                       static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
      curl_easy_setopt(curl, CURLOPT_PASSWORD, login_.password.c_str());
    }
  } else {
    curl_easy_setopt(curl, CURLOPT_PASSWORD, login_.password.c_str());
    if (server_.kind == Kind::Ftps) {
      curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
      // A certificate the person accepted is trusted by its key alone; any
      // other must be signed by an authority the system trusts.
      const std::string& pin = transfer.pin_only ? std::string(kNoPin) : accepted_;
      if (!pin.empty()) {
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, pin.c_str());
      }
      curl_easy_setopt(curl, CURLOPT_CERTINFO, 1L);
    }
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer.received);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (transfer.upload) {
    transfer.sending = !transfer.upload->empty();
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, on_send);
    curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(transfer.upload->size()));
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(curl, CURLOPT_NEW_FILE_PERMS, 0644L);
    curl_easy_setopt(curl, CURLOPT_NEW_DIRECTORY_PERMS, 0755L);
  }
  // Hidden names (Loomwell's record and unfinished uploads) must show in FTP listings too.
  if (transfer.listing && server_.kind != Kind::Sftp) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "LIST -a");
  struct curl_slist* after = nullptr;
  for (const auto& command : transfer.after) after = curl_slist_append(after, command.c_str());
  if (after) {
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, after);
    if (!transfer.upload) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  }
  const CURLcode code = curl_easy_perform(curl);
  curl_slist_free_all(after);
  return code;
}

Step Remote::run(Transfer& transfer) {
  const int code = perform(transfer);
  if (code == CURLE_OK) return std::nullopt;
  return problem_of(code, transfer.upload || !transfer.after.empty());
}

Step Remote::offer_certificate() {
  Transfer transfer;
  transfer.url = url_of("");
  transfer.pin_only = true;
  perform(transfer);
  struct curl_certinfo* chain = nullptr;
  curl_easy_getinfo(static_cast<CURL*>(curl_), CURLINFO_CERTINFO, &chain);
  if (chain && chain->num_of_certs > 0)
    for (curl_slist* field = chain->certinfo[0]; field; field = field->next)
      if (std::strncmp(field->data, "Cert:", 5) == 0) offered_ = certificate_pin(field->data + 5);
  if (offered_.empty())
    return Problem{Problem::Why::Broken, "The server at " + host_and_port(server_) + " showed no certificate.", ""};
  return Problem{Problem::Why::NewIdentity,
                 "No authority this computer trusts vouches for the server's certificate.", offered_};
}

Step Remote::problem_of(int code, bool writing) {
  const std::string where = host_and_port(server_);
  switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
      return Problem{Problem::Why::Cancelled, "Publishing was cancelled. The website online was left as it was.", ""};
    case CURLE_LOGIN_DENIED:
      return Problem{Problem::Why::Refused,
                     login_.key_file.empty() ? "The server refused the password" : "The server refused the key file",
                     ""};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
      if (offered_.empty()) return Problem{Problem::Why::NoServer, "No server answered at " + where, ""};
      break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      if (server_.kind == Kind::Ftps && accepted_.empty()) return offer_certificate();
      if (accepted_.empty())
        return Problem{Problem::Why::NewIdentity, "This is the first connection to " + where + ".", offered_};
      return Problem{Problem::Why::IdentityChanged,
                     "The server's identity changed since last time \u2014 this can mean someone is in between. "
                     "Nothing was uploaded.",
                     offered_};
    case CURLE_USE_SSL_FAILED:
      return Problem{Problem::Why::Broken, "The server at " + where + " does not offer FTP with TLS.", ""};
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_REMOTE_DISK_FULL:
      if (writing)
        return Problem{Problem::Why::NotAllowed,
                       "The server did not let Loomwell write in the folder \u201c" + server_.folder + "\u201d.", ""};
      break;
    default:
      break;
  }
  return Problem{Problem::Why::Broken,
                 "The connection to " + where + " broke off (" + curl_easy_strerror(static_cast<CURLcode>(code)) +
                     "). The website online was left as it was.",
                 ""};
}

Step Remote::list(std::map<std::string, std::uint64_t>& sizes) {
  sizes.clear();
  std::vector<std::string> folders = {""};
  for (std::size_t at = 0; at < folders.size(); ++at) {
    const std::string folder = folders[at];  // a copy: the list grows below
    Transfer transfer;
    transfer.url = url_of(folder);
    transfer.listing = true;
    const int code = perform(transfer);
    // A folder that is not there yet holds nothing (FTP tells so only by refusing to enter it).
    if (code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_REMOTE_ACCESS_DENIED) continue;
    if (code != CURLE_OK) return problem_of(code, false);
    std::istringstream lines(transfer.received);
    for (std::string line; std::getline(lines, line);) {
      // Only the site folders that are there are listed in their turn.
      if (folder.empty() && line.rfind("d", 0) == 0)
        for (const std::string& site_folder : kSiteFolders)
          if (line.size() > site_folder.size() && line.compare(line.size() - site_folder.size() - 1, std::string::npos,
                                                               " " + site_folder) == 0)
            folders.push_back(site_folder + "/");
      std::string name;
      std::uint64_t size = 0;
      if (listed_file(line, name, size)) sizes[folder + name] = size;
    }
  }
  return std::nullopt;
}

Step Remote::read(const std::string& name, std::string& text) {
  Transfer transfer;
  transfer.url = url_of(name);
  Step failed = run(transfer);
  text = std::move(transfer.received);
  return failed;
}

Step Remote::put(const std::string& name, const std::string& data, const Sent& sent) {
  Transfer transfer;
  transfer.url = url_of(upload_name(name));
  transfer.upload = &data;
  transfer.sent = &sent;
  const std::string from = quote_path(upload_name(name));
  const std::string to = quote_path(name);
  if (server_.kind == Kind::Sftp) {
    // The SFTP rename does not replace a file, so the old one goes just before;
    // "*" lets the removal fail when there is no old file.
    transfer.after = {"*rm " + to, "rename " + from + " " + to};
  } else {
    transfer.after = {"RNFR " + from, "RNTO " + to};
  }
  return run(transfer);
}

Step Remote::remove(const std::string& name, bool if_there) {
  Transfer transfer;
  const auto [folder, last] = split_name(name);
  transfer.url = url_of(folder);
  // "*" lets the command fail without failing the request.
  const std::string command = server_.kind == Kind::Sftp ? "rm " + quote_path(name) : "DELE " + last;
  transfer.after = {(if_there ? "*" : "") + command};
  return run(transfer);
}

Step Remote::probe() {
  std::map<std::string, std::uint64_t> sizes;
  return list(sizes);
}

}  // namespace loomwell::publish

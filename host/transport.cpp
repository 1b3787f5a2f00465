#include "transport.h"

#include <memory>
#include <string_view>

#include "app.h"
#include "arrival_order.h"
#include "values.h"

namespace loomwell {

namespace {

constexpr const char* kScheme = kPrivateScheme;
constexpr const char* kPrivateOrigin = "loomwell://app";
constexpr const char* kInvokePrefix = "/__invoke/";
// The editor page's data blocks that its first screen does without follow this comment; see load_page.
constexpr std::string_view kDataMarker = "<!--page-data-->";
constexpr std::string_view kDataSuffix = ".data";

// Where the part after the marker of an embedded page begins, or npos where it has none.
std::size_t data_start(GBytes* page) {
  gsize size = 0;
  const char* text = static_cast<const char*>(g_bytes_get_data(page, &size));
  return std::string_view(text, size).find(kDataMarker);
}

void finish(WebKitURISchemeRequest* request, int status, const char* content_type, GBytes* body) {
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(body);
  g_autoptr(WebKitURISchemeResponse) response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(body)));
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(status), nullptr);
  webkit_uri_scheme_response_set_content_type(response, content_type);
  // The page's fetch sees only real headers, and tells raw bytes from JSON by this one.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", content_type);
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
}

void finish_text(WebKitURISchemeRequest* request, int status, const char* content_type, const std::string& text) {
  g_autoptr(GBytes) body = g_bytes_new(text.data(), text.size());
  finish(request, status, content_type, body);
}

void answer(WebKitURISchemeRequest* request, const Answer& a) {
  switch (a.kind) {
    case Answer::Kind::Value:
      return finish_text(request, 200, "application/json", a.value.dump());
    case Answer::Kind::Bytes: {
      g_autoptr(GBytes) body = g_bytes_new(a.data.data(), a.data.size());
      return finish(request, 200, "application/octet-stream", body);
    }
    case Answer::Kind::Error:
      return finish_text(request, 400, "text/plain; charset=utf-8", a.error);
  }
}

// The embedded page at `path`: any ".html" resource at the top of the program's own bundles
// (GTK and WebKit keep theirs in deeper folders), or null.
GBytes* embedded_page(std::string_view path) {
  if (path.size() < 6 || path.substr(path.size() - 5) != ".html" || path.find('/', 1) != std::string_view::npos)
    return nullptr;
  return g_resources_lookup_data(std::string(path).c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
}

// Serve an embedded page whole, or with ".data" after its name the part after its marker.
void serve_page(WebKitURISchemeRequest* request, const char* path) {
  std::string_view name(path);
  const bool data = name.size() > kDataSuffix.size() && name.substr(name.size() - kDataSuffix.size()) == kDataSuffix;
  if (data) name.remove_suffix(kDataSuffix.size());
  if (g_autoptr(GBytes) page = embedded_page(name)) {
    if (!data) return finish(request, 200, "text/html", page);
    const std::size_t start = data_start(page);
    if (start != std::string_view::npos) {
      g_autoptr(GBytes) rest = g_bytes_new_from_bytes(page, start, g_bytes_get_size(page) - start);
      return finish(request, 200, "text/html", rest);
    }
  }
  g_autoptr(GError) error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Not found: %s", path);
  webkit_uri_scheme_request_finish_error(request, error);
}

std::map<std::string, std::string> request_headers(WebKitURISchemeRequest* request) {
  std::map<std::string, std::string> headers;
  if (SoupMessageHeaders* h = webkit_uri_scheme_request_get_http_headers(request)) {
    soup_message_headers_foreach(
        h,
        [](const char* name, const char* value, gpointer out) {
          g_autofree char* lower = g_ascii_strdown(name, -1);
          (*static_cast<std::map<std::string, std::string>*>(out))[lower] = value;
        },
        &headers);
  }
  return headers;
}

// The private scheme's handler: the program, and the line its calls wait in.
struct Scheme {
  App& app;
  ArrivalOrder order;
};

// One command call in flight: owns the request until the answer is sent.
struct Pending {
  Scheme& scheme;
  WebKitURISchemeRequest* request;
  ArrivalOrder::Ticket ticket;
  Call call;
  ~Pending() { g_object_unref(request); }
};

// Keep the body's buffer as the call's bytes, without a copy.
Body body_of(GBytes* body) {
  gsize size = 0;
  const auto* data = static_cast<const std::uint8_t*>(g_bytes_get_data(body, &size));
  return Body(std::shared_ptr<const void>(g_bytes_ref(body), g_bytes_unref), data, size);
}

void run_call(std::shared_ptr<Pending> pending, GBytes* body) {
  Call& call = pending->call;
  gsize size = 0;
  const auto* data = static_cast<const std::uint8_t*>(body ? g_bytes_get_data(body, &size) : nullptr);
  const std::string type = call.headers.count("content-type") ? call.headers["content-type"] : "";
  if (type.rfind("application/octet-stream", 0) == 0) {
    call.bytes = body ? body_of(body) : Body(Bytes());
  } else {
    call.args = Json::parse(data, data + size, nullptr, false);
    if (call.args.is_discarded()) return answer(pending->request, Answer::fail("The arguments are not valid JSON."));
  }
  App& app = pending->scheme.app;
  app.commands().dispatch(app.context(), call, [pending](Answer a) { answer(pending->request, a); });
}

// Run the call in its turn, once its body (if any) has been read.
void in_turn(const std::shared_ptr<Pending>& pending, std::function<void()> step) {
  pending->scheme.order.ready(pending->ticket, std::move(step));
}

void read_body_then_run(std::shared_ptr<Pending> pending) {
  GInputStream* body = webkit_uri_scheme_request_get_http_body(pending->request);
  if (!body) return in_turn(pending, [pending] { run_call(pending, nullptr); });
  GOutputStream* sink = g_memory_output_stream_new_resizable();
  // A synchronous read of the body hangs WebKit, so splice it asynchronously.
  g_output_stream_splice_async(
      sink, body, static_cast<GOutputStreamSpliceFlags>(G_OUTPUT_STREAM_SPLICE_CLOSE_SOURCE | G_OUTPUT_STREAM_SPLICE_CLOSE_TARGET),
      G_PRIORITY_DEFAULT, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<std::shared_ptr<Pending>> held(static_cast<std::shared_ptr<Pending>*>(data));
        std::shared_ptr<Pending> pending = *held;
        g_autoptr(GOutputStream) sink = G_OUTPUT_STREAM(source);
        g_autoptr(GError) error = nullptr;
        if (g_output_stream_splice_finish(sink, result, &error) < 0) {
          const std::string text = error->message;
          return in_turn(pending, [pending, text] { answer(pending->request, Answer::fail(text)); });
        }
        std::shared_ptr<GBytes> bytes(g_memory_output_stream_steal_as_bytes(G_MEMORY_OUTPUT_STREAM(sink)),
                                      g_bytes_unref);
        in_turn(pending, [pending, bytes] { run_call(pending, bytes.get()); });
      },
      new std::shared_ptr<Pending>(pending));
  g_object_unref(body);
}

// Tell whether a call comes from a page of the private origin: the view shows
// one, and the page that sent it (named by the Origin header, where the
// engine sends one) is one.
bool from_private_page(WebKitWebView* view, const std::map<std::string, std::string>& headers) {
  const auto origin = headers.find("origin");
  if (origin != headers.end() && origin->second != kPrivateOrigin) return false;
  const char* shown = webkit_web_view_get_uri(view);
  return shown && is_private_page(shown);
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  Scheme& scheme = *static_cast<Scheme*>(data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  if (!g_str_has_prefix(path, kInvokePrefix)) return serve_page(request, path);

  WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
  const std::string window = scheme.app.label_of(view);
  std::map<std::string, std::string> headers = request_headers(request);
  if (window.empty() || !from_private_page(view, headers))
    return answer(request, Answer::fail("Only Loomwell's own windows may call the host."));
  if (g_strcmp0(webkit_uri_scheme_request_get_http_method(request), "POST") != 0)
    return answer(request, Answer::fail("Host commands are sent with POST."));

  std::shared_ptr<Pending> pending(
      new Pending{scheme, WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), scheme.order.arrive(), {}});
  pending->call.command = path + std::char_traits<char>::length(kInvokePrefix);
  pending->call.window = window;
  pending->call.headers = std::move(headers);
  read_body_then_run(pending);
}

}  // namespace

bool is_private_page(const std::string& uri) {
  const std::string prefix = std::string(kPrivateOrigin) + "/";
  return uri.compare(0, prefix.size(), prefix) == 0;
}

void register_private_scheme(WebKitWebContext* context, App& app) {
  webkit_web_context_register_uri_scheme(context, kScheme, on_request, new Scheme{app, {}},
                                         [](gpointer scheme) { delete static_cast<Scheme*>(scheme); });
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), kScheme);
}

void load_page(WebKitWebView* view, const std::string& page) {
  const std::string uri = std::string(kPrivateOrigin) + "/" + page;
  g_autoptr(GBytes) html = embedded_page("/" + page);
  if (!html) return webkit_web_view_load_uri(view, uri.c_str());
  // Handed over as bytes: WebKit reads a scheme's answer in small pieces, one main-loop turn
  // each, which makes a large page slow to arrive. Reloads still come through the scheme, whole.
  // The editor page goes without its part after the marker, megabytes of fonts and pictures that
  // the first screen does without: copying them into the engine held up every start. The page
  // fetches them from "<page>.data" once it has shown itself.
  const std::size_t start = data_start(html);
  if (start != std::string_view::npos) {
    GBytes* whole = html;
    html = g_bytes_new_from_bytes(whole, 0, start);
    g_bytes_unref(whole);
  }
  webkit_web_view_load_bytes(view, html, "text/html", "UTF-8", uri.c_str());
}

}  // namespace loomwell

/*
 * Decides what the local server answers. The listener calls Handle, which records the request,
 * gets a reply from Route, lets matching interceptors change it, and returns that reply or a
 * WebSocket session. One mutex guards the record, the interceptors and the session. Handle holds
 * it until it returns, so decisions are made one at a time, while sending and sessions happen
 * outside the lock.
 */
#include "sample/server/game_server.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <map>

namespace sample {
namespace {

constexpr std::string_view kPatchFolderPath = "/tqpatches/tqor/";
constexpr std::string_view kWebSocketPath = "/ws";

using Version = std::array<unsigned, 3>;

std::optional<Version> ParseVersion(std::string_view text) {
  Version version{};
  const char* next = text.data();
  const char* const end = next + text.size();
  for (unsigned& part : version) {
    // The first part is recognized by its address; the others need a dot before them.
    if (&part != version.data()) {
      if (next == end || *next != '.') return std::nullopt;
      ++next;
    }
    const std::from_chars_result parsed = std::from_chars(next, end, part);
    if (parsed.ec != std::errc()) return std::nullopt;
    next = parsed.ptr;
  }
  return next == end ? std::optional(version) : std::nullopt;
}

// What follows the hall in `path`, or the empty text for a path outside the halls.
std::string_view HallEndpoint(std::string_view path) {
  for (const std::string_view hall : {"/tqor_hall/", "/tqen_hall/"})
    if (path.starts_with(hall)) return path.substr(hall.size());
  return {};
}

// `data` is inserted as it is, so it has to be valid JSON already.
HttpReply Success(std::string_view data = "null") {
  return JsonReply(fmt::format(R"({{"code":0,"desc":"ok","data":{}}})", data));
}

void Echo(WebSocketPeer& peer) {
  while (const std::optional<WebSocketMessage> message = peer.Receive())
    peer.Send(message->data, message->binary);
}

}  // namespace

// The listener is also initialized last, because its threads may call Handle before this
// constructor returns. The certificate depends on options_, which is declared before it.
GameServer::GameServer(ServerOptions options)
    : options_(std::move(options)),
      certificate_(options_.tls ? std::optional(MakeCertificate(options_.certifiedName))
                                : std::nullopt),
      webSocketSession_(Echo),
      listener_(options_.port, certificate_,
                [this](const HttpRequest& request) { return Handle(request); }) {}

std::string GameServer::host() const {
  // With TLS the host has to be a name, since the certificate holds a DNS name and no address.
  return fmt::format("{}:{}", options_.tls ? "localhost" : "127.0.0.1", port());
}

std::string GameServer::Url(std::string_view path) const {
  return fmt::format("{}://{}{}", options_.tls ? "https" : "http", host(), path);
}

std::string GameServer::WebSocketUrl() const {
  return fmt::format("{}://{}{}", options_.tls ? "wss" : "ws", host(), kWebSocketPath);
}

void GameServer::Intercept(std::string pathEnd, Interceptor interceptor) {
  const std::lock_guard lock(mutex_);
  // A replaced interceptor moves to the end, and so runs after the others that match the same
  // path.
  std::erase_if(interceptors_, [&](const auto& entry) { return entry.first == pathEnd; });
  if (interceptor) interceptors_.emplace_back(std::move(pathEnd), std::move(interceptor));
}

void GameServer::SetWebSocketSession(WebSocketSession session) {
  const std::lock_guard lock(mutex_);
  webSocketSession_ = std::move(session);
}

std::vector<HttpRequest> GameServer::Requests(std::string_view pathEnd) const {
  const std::lock_guard lock(mutex_);
  std::vector<HttpRequest> matching;
  for (const HttpRequest& request : requests_)
    if (request.path().ends_with(pathEnd)) matching.push_back(request);
  return matching;
}

LoopbackListener::Answer GameServer::Handle(const HttpRequest& request) {
  // Still held while interceptors run. The mutex is not recursive, which is why an interceptor
  // must not call Intercept or Requests.
  const std::lock_guard lock(mutex_);
  requests_.push_back(request);

  constexpr int kSwitchingProtocols = 101;
  HttpReply reply =
      request.path() == kWebSocketPath ? HttpReply{.status = kSwitchingProtocols} : Route(request);
  for (const auto& [pathEnd, interceptor] : interceptors_)
    if (request.path().ends_with(pathEnd)) interceptor(request, reply);
  // Tested after the interceptors, so one of them can refuse a WebSocket by changing the status,
  // or spoil the handshake with another delivery; the reply then goes out as plain HTTP. The
  // session is copied, so replacing it later leaves open connections alone.
  if (reply.status == kSwitchingProtocols && reply.delivery == Delivery::Whole)
    return webSocketSession_;
  return reply;
}

HttpReply GameServer::Route(const HttpRequest& request) const {
  const std::string path = request.path();
  // A view into `path`, which therefore has to stay a named variable.
  const std::string_view endpoint = HallEndpoint(path);
  // Reports are acknowledged without a look at their body. Other methods, HEAD included, take the
  // branches below, and what matches nowhere ends at the 404.
  if (request.method == "POST") {
    if (endpoint == "patches" || endpoint == "maidian" || endpoint == "exception") return Success();
  } else if (endpoint == "prepare") {
    return Success();
  } else if (endpoint == "patches") {
    return ListPatches(request);
  } else if (path.starts_with(kPatchFolderPath) && !options_.patchFolder.empty()) {
    const std::string name = path.substr(kPatchFolderPath.size());
    // Only names directly in the folder are served; "a/b.zip" gets the 404.
    if (name.find('/') == std::string::npos)
      return FileReply(options_.patchFolder / name, request.Header("Range"));
  }
  return {.status = 404, .body = "not found"};
}

HttpReply GameServer::ListPatches(const HttpRequest& request) const {
  const std::optional<Version> installed = ParseVersion(request.Query("resver"));
  if (!installed) return JsonReply(R"({"code":1,"desc":"resver is not a version"})");

  // Sorted by version, which puts the oldest first whatever order the directory is read in.
  std::map<Version, std::string> entries;
  std::error_code unreadable;
  // A folder that cannot be opened gives an empty list and no exception. The same error variable
  // then takes the result of file_size, so an entry without a readable size is skipped.
  for (const auto& file : std::filesystem::directory_iterator(options_.patchFolder, unreadable)) {
    const std::string name = file.path().stem();
    const std::optional<Version> version = ParseVersion(name);
    const std::uintmax_t size = file.file_size(unreadable);
    if (unreadable || file.path().extension() != ".zip") continue;
    if (!version || *version <= *installed) continue;
    entries[*version] =
        fmt::format(R"({{"version":"{0}","url":"{1}{0}.zip","file":"{0}.zip","size":{2}}})", name,
                    Url(kPatchFolderPath), size);
  }

  std::string list;
  for (const auto& [version, entry] : entries) list += (list.empty() ? "" : ",") + entry;
  return Success("[" + list + "]");
}

}  // namespace sample

// The game's server, for development and tests. On loopback only, it serves:
//
//   GET  /HALL/prepare               lets every client start
//   GET  /HALL/patches?resver=V      lists the archives "X.Y.Z.zip" newer than V, oldest first
//   POST /HALL/patches, /HALL/maidian, /HALL/exception     takes the three kinds of report
//   GET, HEAD /tqpatches/tqor/FILE   the files of the patch folder, with "Range"
//   GET  /ws                         a WebSocket that sends every message back
//
// where HALL is "tqor_hall" or "tqen_hall". Every member may be called from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "sample/server/loopback_listener.h"

namespace sample {

struct ServerOptions {
  std::filesystem::path patchFolder;  // The archives and "rootConfig.json"; read at each request.
  std::uint16_t port = 0;             // 0 picks a free port.
  bool tls = false;                   // https and wss, under a certificate for `certifiedName`.
  std::string certifiedName = "localhost";
};

class GameServer {
 public:
  // Sees the reply that the server is about to send, and may change or replace it.
  using Interceptor = std::function<void(const HttpRequest&, HttpReply&)>;

  explicit GameServer(ServerOptions options = {});

  std::uint16_t port() const { return listener_.port(); }

  // "127.0.0.1:PORT", or "localhost:PORT" with TLS.
  std::string host() const;
  std::string Url(std::string_view path) const;
  std::string WebSocketUrl() const;

  // What a client has to trust to connect with TLS.
  std::string certificatePem() const { return certificate_ ? certificate_->pem : ""; }

  // Sets the interceptor of the paths that end in `pathEnd`, served or not; a null one removes it.
  // Interceptors run one at a time, on the server's threads, and must not call the server.
  void Intercept(std::string pathEnd, Interceptor interceptor);

  // Replaces the echo for connections opened from now on.
  void SetWebSocketSession(WebSocketSession session);

  // The requests received so far whose path ends in `pathEnd`, oldest first.
  std::vector<HttpRequest> Requests(std::string_view pathEnd = {}) const;

 private:
  LoopbackListener::Answer Handle(const HttpRequest& request);
  HttpReply Route(const HttpRequest& request) const;
  HttpReply ListPatches(const HttpRequest& request) const;

  const ServerOptions options_;
  const std::optional<Certificate> certificate_;

  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, Interceptor>> interceptors_;
  WebSocketSession webSocketSession_;
  std::vector<HttpRequest> requests_;

  LoopbackListener listener_;  // Last, so that its threads end before the rest does.
};

}  // namespace sample

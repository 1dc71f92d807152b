// Speaks HTTP and WebSocket on 127.0.0.1, with a thread for each connection. It knows nothing of
// the game: its owner supplies every answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

#include "sample/server/certificate.h"
#include "sample/server/http_message.h"
#include "sample/server/web_socket_peer.h"

namespace sample {

// The port cannot be had, most often because another program listens on it.
class PortUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LoopbackListener {
 public:
  // A reply, or the session that takes the connection over as a WebSocket.
  using Answer = std::variant<HttpReply, WebSocketSession>;
  using Handler = std::function<Answer(const HttpRequest&)>;

  // Port 0 picks a free one. With a certificate, every connection uses TLS. Throws
  // `PortUnavailable` when the port cannot be bound.
  LoopbackListener(std::uint16_t port, const std::optional<Certificate>& certificate,
                   Handler handler);

  // Cuts every connection and waits for its thread.
  ~LoopbackListener();

  std::uint16_t port() const;

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace sample

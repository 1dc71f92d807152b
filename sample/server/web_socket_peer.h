// The server's end of one WebSocket connection.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sample/server/http_message.h"

namespace sample {

struct WebSocketMessage {
  std::string data;
  bool binary = true;
};

// Every call blocks. A send to a client that has gone throws, which quietly ends the session.
class WebSocketPeer {
 public:
  virtual ~WebSocketPeer() = default;

  // The request that opened the connection.
  virtual const HttpRequest& request() const = 0;

  // The next whole message, or nothing once the connection has ended.
  virtual std::optional<WebSocketMessage> Receive() = 0;

  // One message in one frame.
  virtual void Send(std::string_view data, bool binary = true) = 0;

  // One frame of a binary message; `last` ends the message.
  virtual void SendFragment(std::string_view data, bool last) = 0;

  // Ends the connection with the close handshake.
  virtual void Close() = 0;

  // Lets another thread pace the session. Throws if the server stops first.
  virtual void WaitUntil(const std::function<bool()>& ready) = 0;
};

// Runs on the connection's own thread. Returning without `Close` drops the connection.
using WebSocketSession = std::function<void(WebSocketPeer&)>;

}  // namespace sample

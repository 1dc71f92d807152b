// A WebSocket client for "ws" and "wss" addresses. It lives on the main thread and never blocks.
//
// With "wss" the server's certificate and name are verified, against the file that SSL_CERT_FILE
// names if it is set.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "platform/base/bytes.h"
#include "platform/base/enum_names.h"
#include "platform/net/web_socket_wire.h"
#include "platform/scene/frame_task.h"

namespace engine {

enum class WebSocketState { None, Connecting, Open, CloseReceived, Closed, Aborted };
ENGINE_ENUM(WebSocketState, None, Connecting, Open, CloseReceived, Closed, Aborted)

// Serves one connection. A task that waits for it must keep it alive.
class WebSocket {
 public:
  // The message of the error when the server just goes away.
  static constexpr const char* kDropped =
      "The remote party closed the WebSocket connection without completing the close handshake.";

  // The next bytes of a message, text or binary; valid until the next Receive.
  struct Piece {
    ByteView bytes;
    bool endsMessage = false;
  };

  WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  WebSocketState state() const { return state_; }

  // Both count only before Connect.
  void SetRequestHeader(std::string name, std::string value);
  void SetBufferSizes(size_t receive, size_t send);

  // Throws when the connection cannot be made. It never ends within the frame that starts it, so
  // trying again at once cannot recurse.
  Task<void> Connect(std::string url);

  // Costs no frame when bytes are waiting. The server's close arrives as one empty piece, with the
  // state CloseReceived; otherwise this throws once the socket is not open. One at a time.
  Task<Piece> Receive();

  // Queues one binary message; messages leave in order. Throws when the socket is not open.
  void Send(Bytes message);

  // Drops the connection without a close handshake. A waiting Connect or Receive throws.
  void Dispose();

 private:
  using Outcome = WebSocketWire::Outcome;

  void RequireOpen() const;
  void SendNext();
  void Abort();
  // Begins a wait; the callback that it returns ends it.
  WebSocketWire::Callback ExpectOutcome();
  // Lets the network work until the connect or the read under way is over, or has to wait.
  bool HasOutcome();
  bool HasTimeLeftInFrame();

  WebSocketWire::Options options_;
  std::unique_ptr<WebSocketWire> wire_;
  WebSocketState state_ = WebSocketState::None;
  bool waiting_ = false;
  Outcome outcome_;
  std::deque<Bytes> outbox_;
  bool sending_ = false;
  std::uint64_t readingFrame_ = 0;
  std::chrono::steady_clock::time_point readingSince_;
};

}  // namespace engine

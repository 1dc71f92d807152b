// The WebSocket protocol over TCP or TLS, for WebSocket alone to use. Its source file is the
// slowest of the build, so it includes none of our other headers and is seldom compiled again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// At most one read and one write may be under way. Callbacks run inside Advance(), never inside
// the call that was given them, and not at all once the wire is destroyed.
class WebSocketWire {
 public:
  struct Options {
    bool secure = false;
    std::string host;  // A name or a bare IP address.
    std::string port;
    std::string authority;  // The "Host" header.
    std::string target;     // Path and query.
    std::vector<std::pair<std::string, std::string>> headers;
    size_t receiveBufferSize = 0;
    size_t sendBufferSize = 0;
  };

  struct Outcome {
    enum class Kind { Done, ClosedByPeer, Dropped, Failed } kind = Kind::Done;
    std::string reason;
    std::span<const uint8_t> bytes;  // Of a read; valid until the next read.
    bool endsMessage = false;
  };
  using Callback = std::function<void(const Outcome&)>;

  // Starts to connect.
  WebSocketWire(Options options, Callback connected);
  // Drops the connection without a close handshake.
  ~WebSocketWire();
  WebSocketWire(const WebSocketWire&) = delete;
  WebSocketWire& operator=(const WebSocketWire&) = delete;

  void Read(Callback done);
  void Write(std::vector<uint8_t> message, Callback done);

  // Takes one step that is ready, on any wire. False when all of them wait for the network.
  static bool Advance();

 private:
  class Session;
  std::shared_ptr<Session> session_;  // Shared with its unfinished operations.
};

}  // namespace engine

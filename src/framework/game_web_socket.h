// The game's one connection to its server. It hands on whole messages, and reports each failure to
// the server's exception endpoint. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/web_socket.h"
#include "platform/scene/scene_component.h"

// Made with std::make_shared. An open connection keeps its client alive.
class GameWebSocket : public std::enable_shared_from_this<GameWebSocket> {
 public:
  using Action = std::function<void()>;

  static constexpr size_t kMaxMessageSize = 10'485'760;
  static constexpr float kNetCutSeconds = 60;

  struct Failure {
    std::string message;
    std::string stack;
  };

  // What the client needs from the layer above it.
  struct Host {
    engine::Handle<engine::SceneComponent> component;  // Runs the reports; without it none is sent.
    std::function<std::string()> resourceVersion;
    std::function<std::int64_t()> userId;
    std::function<std::string()> token;
    // Tells the message from the stack trace in an error of the game's code.
    std::function<Failure(const std::exception&)> explain;
  };
  static inline Host host;

  GameWebSocket();

  // Replaces the connection, if there is one, and returns at once. Neither callback runs before
  // the next frame; `cutupAction` runs only when the connect fails.
  void WebSocketInit(std::string surl, Action connectCompleteAction, Action cutupAction);

  // Queues one binary message, or logs an error when the socket is not open.
  engine::FrameTask sendMsgToServe(engine::Bytes databytes);

  static engine::FrameTask PostThrowRequest(std::string url, std::string msg, std::string stack);

  std::shared_ptr<engine::WebSocket> ws;
  std::function<void(engine::Bytes)> recMsgHandler;
  bool isConnect = false;
  // Set back by everything that arrives. The game counts it down to notice a silent connection.
  float netCutTime = kNetCutSeconds;

 private:
  // One call of WebSocketInit.
  struct Connection {
    std::shared_ptr<GameWebSocket> client;
    std::shared_ptr<engine::WebSocket> socket;
    std::uint64_t token;

    bool replaced() const { return client->ct != token; }
  };

  engine::FrameTask Run(Connection connection, std::string surl, Action connectCompleteAction);
  engine::FrameTask ReceiveMessages(const Connection& connection);
  void Fail(const std::exception& error);

  std::uint64_t ct = 0;  // Names the latest connection; an earlier one sees that it is cancelled.
  Action cutupAction;    // Of the connect under way.
  std::string URL;       // Where the exception report goes.
};

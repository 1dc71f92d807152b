/*
 * Connects one socket at a time, joins the pieces it receives into whole messages for
 * recMsgHandler, and turns an error of the current connection into a log entry and a posted
 * report. WebSocketInit disposes of the old socket and starts Run, which connects and then stays
 * in ReceiveMessages until something throws; Run passes that error to Fail. Each start takes a new
 * number from ct, which the coroutines compare after their waits, so a replaced one ends without
 * touching the shared state.
 */
#include "framework/game_web_socket.h"

#include "framework/data_manager.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/net/web_request.h"
#include "platform/scene/scene_object.h"

using engine::Error;
using engine::FrameTask;
using engine::Log;
using engine::LogError;
using engine::WebSocket;
using engine::WebSocketState;

namespace {

constexpr size_t kSocketBufferSize = 10240;

// Connections outlast scenes and end with the application, so they run on an object that does.
engine::SceneComponent& ConnectionRunner() {
  static engine::Handle<engine::SceneComponent> runner;
  if (!runner) {
    runner = engine::SceneObject::Create("GameWebSocket").AddComponent<engine::SceneComponent>();
    runner->object().KeepAcrossScenes();
  }
  return *runner;
}

std::string InnerMessage(const std::exception& error) {
  try {
    std::rethrow_if_nested(error);
  } catch (const std::exception& inner) {
    return inner.what();
  }
  return "";
}

}  // namespace

GameWebSocket::GameWebSocket() : URL(DataManager::ErrCollectUrl()) {}

void GameWebSocket::WebSocketInit(std::string surl, Action connectCompleteAction,
                                  Action cutupAction) {
  this->cutupAction = std::move(cutupAction);
  if (ws) ws->Dispose();
  ws = std::make_shared<WebSocket>();
  isConnect = false;
  // With ct going from 1 to 2, the earlier Connection holds token 1 and replaced() turns true for
  // it. shared_from_this() throws unless a shared_ptr owns the client.
  ConnectionRunner().StartTask(
      Run({shared_from_this(), ws, ++ct}, std::move(surl), std::move(connectCompleteAction)));
}

FrameTask GameWebSocket::Run(Connection connection, std::string surl,
                             Action connectCompleteAction) {
  bool connected = false;
  try {
    WebSocket& socket = *connection.socket;
    socket.SetRequestHeader("Cli-Ver",
                            fmt::format("App v{} Res v{}", DataManager::ApkVersion(),
                                        host.resourceVersion ? host.resourceVersion() : ""));
    socket.SetBufferSizes(kSocketBufferSize, kSocketBufferSize);
    co_await socket.Connect(surl);
    connected = true;
    if (connection.replaced()) co_return;

    isConnect = true;
    Log("websocket connect complete!!!");
    if (!connectCompleteAction) throw Error("WebSocketInit was given no connectCompleteAction");
    connectCompleteAction();
    // connectCompleteAction may call WebSocketInit, which stores a new cutupAction. Leaving here
    // keeps that one from being cleared below.
    if (connection.replaced()) co_return;
    cutupAction = nullptr;
    co_await ReceiveMessages(connection);
  } catch (const std::exception& error) {
    if (connection.replaced()) co_return;
    if (!connected)
      LogError(DataManager::ServerFailure("The WebSocket connection", surl, error.what()));
    Fail(error);
    throw;
  }
}

FrameTask GameWebSocket::ReceiveMessages(const Connection& connection) {
  WebSocket& socket = *connection.socket;
  engine::Bytes message;
  while (true) {
    const WebSocket::Piece piece = co_await socket.Receive();
    if (connection.replaced()) co_return;
    // ws is public and can be reset or swapped without WebSocketInit; that counts as a failure.
    if (ws != connection.socket) throw Error("The game has let go of the WebSocket");
    if (socket.state() != WebSocketState::Open) {
      LogError("---------- 网络异常：ws.State:{} ------------", EnumName(socket.state()));
      continue;
    }
    netCutTime = kNetCutSeconds;
    // With 10,485,000 bytes held, a piece of 760 just fits and one of 761 throws before it is
    // stored.
    if (message.size() + piece.bytes.size() > kMaxMessageSize)
      throw Error("A message from the server is longer than {} bytes", kMaxMessageSize);
    message.insert(message.end(), piece.bytes.begin(), piece.bytes.end());
    // The buffer is emptied before the handler runs. An exception from the handler leaves the
    // loop, and Run treats it as a failed connection.
    if (piece.endsMessage) recMsgHandler(std::exchange(message, {}));
  }
}

void GameWebSocket::Fail(const std::exception& error) {
  const auto [message, stack] = host.explain ? host.explain(error) : Failure{error.what()};
  LogError(" ------ Message：{}，InnerException：{}，StackTrace:{} ", message, InnerMessage(error),
           stack);
  isConnect = false;
  if (message != WebSocket::kDropped) {
    // Taken out first: the callback usually connects again, which sets the next one.
    if (const Action cut = std::exchange(cutupAction, nullptr)) engine::Guarded(cut);
  }
  // A separate task, because Fail runs inside a catch block, where co_await is not allowed.
  if (host.component) host.component->StartTask(PostThrowRequest(URL, message, stack));
}

FrameTask GameWebSocket::sendMsgToServe(engine::Bytes databytes) {
  // databytes is moved only when the socket is open, so size() is still right in the other branch.
  if (ws && ws->state() == WebSocketState::Open)
    ws->Send(std::move(databytes));
  else
    LogError("A message of {} bytes was not sent: the WebSocket is not open", databytes.size());
  co_await engine::NextFrame();
}

FrameTask GameWebSocket::PostThrowRequest(std::string url, std::string msg, std::string stack) {
  // userId and token are called without a test, so they must be set whenever component is.
  const engine::WebFields form = {{"uid", std::to_string(host.userId())},
                                  {"token", host.token()},
                                  {"msg", msg},
                                  {"stack", stack}};
  const engine::WebReply reply = co_await engine::WebPostForm(url, form);
  if (reply.ok())
    Log(reply.body);
  else
    LogError(DataManager::ServerFailure("The exception report", url, reply.error));
}

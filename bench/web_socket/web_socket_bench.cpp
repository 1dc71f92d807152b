/*
 * Measures how many small WebSocket messages reach the client's handler per frame while a local
 * server sends 20,000 in a row from its own thread.
 */
#include <thread>

#include "bench/support/bench.h"
#include "framework/game_web_socket.h"
#include "platform/scene/loop.h"
#include "sample/server/game_server.h"

BENCH(SmallWebSocketMessages) {
  constexpr int kMessages = 20'000;
  constexpr std::chrono::milliseconds kRestOfFrame(8);
  sample::GameServer server;
  server.SetWebSocketSession([](sample::WebSocketPeer& peer) {
    for (int i = 0; i < kMessages; ++i) peer.Send("a message of 32 bytes, or nearly");
    // Keeps the session waiting for the client, since the server cuts the connection once the
    // session returns.
    peer.Receive();
  });

  int received = 0;
  bool failed = false;
  const auto client = std::make_shared<GameWebSocket>();
  client->recMsgHandler = [&](engine::Bytes) { ++received; };
  client->WebSocketInit(
      server.WebSocketUrl(), [] {}, [&] { failed = true; });
  while (!client->isConnect && !failed) engine::Loop::RunFrame();

  // Starts at one, so that the division below is defined when the connection failed and the loop
  // never ran.
  int frames = 1;
  for (; client->isConnect && received < kMessages; ++frames) {
    std::this_thread::sleep_for(kRestOfFrame);
    engine::Loop::RunFrame();
  }
  bench::AtLeast("small WebSocket messages delivered per frame", 1.0 * received / frames, 100);
}

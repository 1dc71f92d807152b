/*
 * Connects a GameWebSocket to a GameServer run by the test and checks what arrives, what is logged
 * and which exception reports the server gets. WebSocketInit only starts a connection, so a test
 * waits with RunUntil for a callback, a message or a report. The cut callback belongs to
 * connections that never came about; one that breaks later shows itself through a report and
 * isConnect. A test that needs a certain server behaviour passes a session to Connect, which plays
 * the server's side of that connection.
 */
#include "framework/game_web_socket.h"

#include <atomic>
#include <cstdlib>

#include "framework/settings.h"
#include "platform/base/error.h"
#include "platform/scene/scene.h"
#include "sample/server/game_server.h"
#include "tests/support/test_support.h"

namespace {

using engine::WebSocketState;
using sample::WebSocketPeer;
using test::Contains;
using test::CountLogged;
using test::RunUntil;
using Texts = std::vector<std::string>;

// Reads until the client is gone. A session that returned earlier would drop the connection under
// the test.
void StayOpen(WebSocketPeer& peer) {
  while (peer.Receive()) {
  }
}

class GameWebSocketTest : public testing::Test {
 protected:
  // Replaces the whole host for each test, so a hook such as explain that one test sets does not
  // reach the next. The port in the settings sends the exception reports to this server, even when
  // the socket goes elsewhere. The token contains "&" and "=" to show whether the form fields are
  // encoded.
  GameWebSocketTest() {
    Settings::Current().testPort = server.port();
    engine::Application::version = "1.2.3";
    GameWebSocket::host = {
        .component = engine::SceneObject::Create("Host").AddComponent<engine::SceneComponent>(),
        .resourceVersion = [] { return "4.5.6"; },
        .userId = [] { return 77; },
        .token = [] { return "t&k=1"; }};
    client = std::make_shared<GameWebSocket>();
    client->recMsgHandler = [this](engine::Bytes bytes) {
      received.emplace_back(engine::AsText(bytes));
    };
  }

  // Returns at once; the counters change in later frames.
  void StartConnect(const std::string& url) {
    client->WebSocketInit(
        url, [this] { ++connects; }, [this] { ++cuts; });
  }

  // Waits until either callback has run and returns whether it was the one for success. The counts
  // are compared with those from before, so a test can connect several times.
  bool Connect(const std::string& url) {
    const int connectsBefore = connects, cutsBefore = cuts;
    StartConnect(url);
    EXPECT_TRUE(RunUntil([&] { return connects > connectsBefore || cuts > cutsBefore; }));
    return connects > connectsBefore;
  }

  // The session has to be in place before the client connects, or the server would use its former
  // one.
  void Connect(sample::WebSocketSession session) {
    server.SetWebSocketSession(std::move(session));
    ASSERT_TRUE(Connect(server.WebSocketUrl()));
  }

  // Sending is a task of the host's component, so the message leaves while frames run, not within
  // this call.
  void Send(std::string_view text) {
    GameWebSocket::host.component->StartTask(client->sendMsgToServe(engine::ToBytes(text)));
  }

  bool Received(size_t count) {
    return RunUntil([&] { return received.size() >= count; });
  }

  // The "msg" of the next exception report.
  std::string NextReport() {
    // Reports are read one by one through reportsSeen. When none comes in time the empty text
    // makes the caller's comparison fail.
    if (!RunUntil([&] { return server.Requests("/exception").size() > reportsSeen; })) return "";
    return server.Requests("/exception")[reportsSeen++].FormField("msg");
  }

  // Set and read by both the test and the sessions, hence atomic. It is declared before the server
  // and so destroyed after it, because sessions reach it through the fixture.
  std::atomic<bool> mayGoOn = false;
  sample::GameServer server;
  std::shared_ptr<GameWebSocket> client;
  Texts received;
  int connects = 0;
  int cuts = 0;
  size_t reportsSeen = 0;
};

// The header joins the application's version with the resource version from the host. All three
// messages must come back although the scene changes and the test gives up its own reference to
// the client before they arrive.
TEST_F(GameWebSocketTest, NamesItsVersionsAndExchangesMessagesAcrossScenes) {
  ASSERT_TRUE(Connect(server.WebSocketUrl() + "?zone=1"));
  EXPECT_TRUE(client->isConnect);
  EXPECT_EQ(CountLogged("websocket connect complete!!!"), 1);
  EXPECT_EQ(server.Requests("/ws").at(0).Header("Cli-Ver"), "App v1.2.3 Res v4.5.6");

  // The explicit length keeps the zero byte, at which the text would otherwise end. The empty
  // message must arrive as a message too.
  const Texts messages = {std::string("a\0\xFF", 3), "", std::string(300'000, 'x')};
  for (const std::string& message : messages) Send(message);
  test::AddResource("scenes/Other.json", "{}");
  engine::Scene::LoadNow("Other");
  client.reset();  // As when the assembly is loaded again: the earlier client is not closed.
  ASSERT_TRUE(Received(3));
  EXPECT_TRUE(received == messages);
}

// The session holds back the rest of the message until mayGoOn, so the timer can be seen at 60
// while nothing has been delivered yet. A text message is handed over like a binary one.
TEST_F(GameWebSocketTest, JoinsFragmentsAndEachOneSetsTheTimerBack) {
  Connect([this](WebSocketPeer& peer) {
    peer.Receive();
    peer.SendFragment("one ", false);
    peer.WaitUntil([this] { return mayGoOn.load(); });
    peer.SendFragment("two ", false);
    peer.SendFragment("three", true);
    peer.Send("text", /*binary=*/false);
    StayOpen(peer);
  });
  // The first fragment waits for "go", so it cannot arrive before the timer is set to 5.
  client->netCutTime = 5;
  Send("go");
  ASSERT_TRUE(RunUntil([&] { return client->netCutTime == 60; }));
  EXPECT_TRUE(received.empty());
  mayGoOn = true;
  ASSERT_TRUE(Received(2));
  EXPECT_EQ(received, (Texts{"one two three", "text"}));
}

TEST_F(GameWebSocketTest, DeliversTheLargestMessageAndFailsOnOneByteMore) {
  std::string largest;
  // This is 10 * 1024 * 1024 bytes, the longest message that is accepted.
  largest.resize(10'485'760, 'a');
  Connect([largest](WebSocketPeer& peer) {
    peer.Send(largest);
    peer.Send(largest + "b");
    StayOpen(peer);
  });
  EXPECT_TRUE(Contains(NextReport(), "longer than 10485760"));
  ASSERT_EQ(received.size(), 1);
  // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
  EXPECT_TRUE(received[0] == largest);
  EXPECT_FALSE(client->isConnect);
  EXPECT_EQ(cuts, 0);
}

// The server answers "text" to anything that is not binary, so equal lists prove both the kind and
// the order. Message i carries i * 20 dots, from a single byte up to nearly 20000, so a short one
// could overtake a long one if sends ran side by side.
TEST_F(GameWebSocketTest, AThousandSendsOfOneFrameLeaveInOrderAsBinary) {
  Connect([](WebSocketPeer& peer) {
    while (const auto message = peer.Receive()) peer.Send(message->binary ? message->data : "text");
  });
  Texts sent;
  for (int i = 0; i < 1000; ++i)
    Send(sent.emplace_back(std::to_string(i) + std::string(i * 20, '.')));
  ASSERT_TRUE(Received(1000));
  EXPECT_TRUE(received == sent);
  EXPECT_EQ(test::LoggedErrors(), Texts{});
}

// The first send finds no socket at all and the second one that is still connecting, since no
// frame has run in between. Both are dropped with an error in the log.
TEST_F(GameWebSocketTest, ASendWithoutAnOpenSocketLogsAnError) {
  Send("no socket");
  StartConnect(server.WebSocketUrl());
  EXPECT_EQ(client->ws->state(), WebSocketState::Connecting);
  Send("not yet");
  EXPECT_EQ(CountLogged("was not sent"), 2);
}

TEST_F(GameWebSocketTest, AFailedConnectRunsTheCutCallbackOnceAndReports) {
  // The temporary server is gone at the end of this statement, which leaves an address where
  // nothing listens.
  const std::string nobodyListens = sample::GameServer().WebSocketUrl();
  server.Intercept("/refused/ws",
                   [](const auto&, sample::HttpReply& reply) { reply.status = 403; });
  // The addresses fail in different ways: no listener, a refused handshake, no address at all, a
  // wrong scheme and a line break that would add a header to the request.
  const Texts urls = {nobodyListens, "ws://" + server.host() + "/refused/ws", "not an address",
                      server.Url("/ws"), server.WebSocketUrl() + "\r\nInjected: 1"};
  for (const std::string& url : urls) {
    EXPECT_FALSE(Connect(url)) << url;
    EXPECT_TRUE(Contains(NextReport(), "Unable to connect")) << url;
    EXPECT_FALSE(client->isConnect);
  }
  EXPECT_EQ(cuts, urls.size());
  EXPECT_EQ(CountLogged(" ------ Message：Unable to connect"), urls.size());
  // Where each went, and the settings only where they chose that server.
  const std::string settings = ", the game server that the settings testHost and testPort name.";
  EXPECT_EQ(CountLogged("The WebSocket connection failed: Unable to connect"), urls.size());
  EXPECT_EQ(CountLogged("It went to " + nobodyListens + "."), 1);
  EXPECT_EQ(CountLogged("It went to " + urls[1] + settings), 1);
  EXPECT_EQ(CountLogged("It went to not an address."), 1);
  // Three of the five addresses lead to the server from the settings. The one without a listener
  // and the one that is no address do not, so their messages leave the settings out.
  EXPECT_EQ(CountLogged(settings), urls.size() - 2);

  const sample::HttpRequest report = server.Requests("/exception").at(0);
  EXPECT_EQ(report.FormField("uid"), "77");
  // Unencoded, this token would arrive as "t" followed by a separate field "k".
  EXPECT_EQ(report.FormField("token"), "t&k=1");
  EXPECT_TRUE(report.body.ends_with("&stack="));
  // The token goes into the report but must not appear in the log.
  EXPECT_EQ(CountLogged("t&k=1"), 0);
}

// The socket and the report fail at different places. The log has to name the report's own
// address, not the one the socket tried.
TEST_F(GameWebSocketTest, AFailedReportSaysWhereItWent) {
  server.Intercept("/exception", [](const auto&, sample::HttpReply& reply) { reply.status = 503; });
  const std::string nobodyListens = sample::GameServer().WebSocketUrl();
  EXPECT_FALSE(Connect(nobodyListens));
  EXPECT_TRUE(RunUntil([&] { return CountLogged("The exception report failed") > 0; }));
  EXPECT_EQ(CountLogged(fmt::format("The exception report failed: HTTP/1.1 503 Service "
                                    "Unavailable. It went to {}, the game server that the "
                                    "settings testHost and testPort name.",
                                    server.Url("/tqor_hall/exception"))),
            1);
}

// The second attempt starts inside the callback of the first. Its own callback does the counting,
// so the count is still 0 right after the first call and reaches 1 when the second attempt has
// failed too.
TEST_F(GameWebSocketTest, ACutCallbackMayConnectAgain) {
  client->WebSocketInit(
      "not an address", [] {}, [this] { StartConnect("still not one"); });
  EXPECT_EQ(cuts, 0);
  ASSERT_TRUE(RunUntil([&] { return cuts == 1; }));
}

// The first session closes properly after its message, which must still be delivered. The second
// returns after "bye" without a closing handshake. Neither runs the cut callback, since both
// connections had been established.
TEST_F(GameWebSocketTest, AServerThatClosesOrVanishesIsReportedWithoutTheCutCallback) {
  Connect([](WebSocketPeer& peer) {
    peer.Send("last words");
    peer.Close();
  });
  EXPECT_TRUE(Contains(NextReport(), "CloseReceived"));
  EXPECT_EQ(CountLogged("---------- 网络异常：ws.State:CloseReceived ------------"), 1);
  EXPECT_EQ(received, Texts{"last words"});

  Connect([](WebSocketPeer& peer) { peer.Receive(); });
  client->netCutTime = 12;
  Send("bye");
  EXPECT_EQ(
      NextReport(),
      "The remote party closed the WebSocket connection without completing the close handshake.");
  EXPECT_FALSE(client->isConnect);
  // No message came over this connection, and its loss does not set the timer back either.
  EXPECT_EQ(client->netCutTime, 12);
  EXPECT_EQ(cuts, 0);
}

// The handler throws on the first message, so the second is never handed over and received stays
// at one entry. The socket itself remains usable: a later send reaches the session, although
// isConnect is already false.
TEST_F(GameWebSocketTest, AFailingHandlerEndsTheReadingAndLeavesTheSocketOpen) {
  // Supplies the message and the stack that the report and the log line are made of.
  GameWebSocket::host.explain = [](const std::exception& error) {
    return GameWebSocket::Failure{error.what(), "at Game.Decode"};
  };
  client->recMsgHandler = [this](engine::Bytes) {
    received.emplace_back();
    throw engine::Error("cannot decode");
  };
  Connect([this](WebSocketPeer& peer) {
    peer.Send("first");
    peer.Send("second");
    mayGoOn = peer.Receive().has_value();
  });
  EXPECT_EQ(NextReport(), "cannot decode");
  EXPECT_EQ(server.Requests("/exception").at(0).FormField("stack"), "at Game.Decode");
  EXPECT_EQ(
      CountLogged(" ------ Message：cannot decode，InnerException：，StackTrace:at Game.Decode "),
      1);
  EXPECT_FALSE(client->isConnect);

  Send("still there");
  EXPECT_TRUE(RunUntil([&] { return mayGoOn.load(); }));
  EXPECT_EQ(received.size(), 1);
}

// A missing callback is found only when the connection attempt is handled, so it is reported and
// runs the cut callback. Disposing of the socket of an established connection yields a report but
// no second cut.
TEST_F(GameWebSocketTest, AMissingConnectCallbackAndADisposedSocketAreFailures) {
  client->WebSocketInit(server.WebSocketUrl(), nullptr, [this] { ++cuts; });
  EXPECT_TRUE(Contains(NextReport(), "connectCompleteAction"));
  EXPECT_EQ(cuts, 1);

  ASSERT_TRUE(Connect(server.WebSocketUrl()));
  client->ws->Dispose();
  EXPECT_TRUE(Contains(NextReport(), "Closed"));
  EXPECT_FALSE(client->isConnect);
}

// Connections are replaced before a frame has run, after one frame and from within a connect
// callback. Those left behind may neither log, report nor run a cut callback.
TEST_F(GameWebSocketTest, AReplacedConnectionEndsQuietly) {
  ASSERT_TRUE(Connect(server.WebSocketUrl()));
  for (int framesToConnect = 0; framesToConnect < 2; ++framesToConnect) {
    StartConnect(server.WebSocketUrl());
    test::RunFrames(framesToConnect);
  }
  client->WebSocketInit(
      server.WebSocketUrl(), [this] { StartConnect(server.WebSocketUrl()); }, nullptr);
  // Taken after the replacements, so only a connection completed from here on ends the wait.
  const int before = connects;
  ASSERT_TRUE(RunUntil([&] { return connects > before; }));
  Send("new");
  ASSERT_TRUE(Received(1));
  EXPECT_TRUE(client->isConnect);
  EXPECT_EQ(cuts, 0);
  EXPECT_EQ(test::LoggedErrors(), Texts{});
  EXPECT_TRUE(server.Requests("/exception").empty());
}

TEST_F(GameWebSocketTest, SecureSocketsVerifyTheCertificateAndTheHostName) {
  const sample::GameServer secure({.tls = true});
  const sample::GameServer misnamed({.tls = true, .certifiedName = "elsewhere.example"});
  // Nothing vouches for the server's certificate yet.
  EXPECT_FALSE(Connect(secure.WebSocketUrl()));
  EXPECT_TRUE(Contains(NextReport(), "self-signed"));

  // Both certificates become trusted, so the misnamed server can fail only because of its name.
  const std::string trusted = secure.certificatePem() + misnamed.certificatePem();
  setenv("SSL_CERT_FILE", test::WriteTempFile("trusted.pem", trusted).c_str(), 1);
  EXPECT_FALSE(Connect(misnamed.WebSocketUrl()));
  EXPECT_TRUE(Contains(NextReport(), "hostname mismatch"));

  ASSERT_TRUE(Connect(secure.WebSocketUrl()));
  // A TLS record holds at most 16384 bytes, so this message needs at least seven of them in each
  // direction.
  const std::string message(100'000, 's');
  Send(message);
  ASSERT_TRUE(Received(1));
  EXPECT_TRUE(received[0] == message);
}

}  // namespace

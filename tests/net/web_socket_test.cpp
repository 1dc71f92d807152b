/*
 * Tests the WebSocket client from the other end of the wire. WireServer accepts one connection on
 * its own thread, answers the upgrade with a right or wrong key and any extra headers, then
 * unpacks each frame into a list that the test thread copies under a lock. Connect drives the
 * client's coroutine to its end and turns a thrown error into text, so a test compares strings and
 * the socket's state. The test of fresh keys runs against the sample game server instead, which
 * records the request headers.
 */
#include "platform/net/web_socket.h"

#include <netinet/in.h>
#include <openssl/evp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include "platform/base/base64.h"
#include "platform/base/error.h"
#include "sample/server/game_server.h"
#include "tests/support/run_task.h"

namespace engine {
namespace {

struct WireFrame {
  std::uint8_t first = 0;  // The flags and the opcode.
  // The four bytes as they came, copied into a number that is only compared for equality, so byte
  // order does not matter.
  std::uint32_t mask = 0;
  std::string payload;  // Unmasked.
};

// Answers one upgrade and takes the client's frames apart by hand, to see what is on the wire.
class WireServer {
 public:
  // A server that does not answer rightly answers to another key than the client's. `moreHeaders`
  // go into its reply, each with its line break.
  explicit WireServer(bool answersRightly = true, std::string moreHeaders = {})
      : answersRightly_(answersRightly),
        moreHeaders_(std::move(moreHeaders)),
        listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, length) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, generic, &length) != 0)
      throw Error("the wire server cannot listen");
    port_ = ntohs(address.sin_port);
    // Started in the body, when all members are built, including the mutex and the frames that are
    // declared after the thread.
    thread_ = std::thread([this] { Serve(); });
  }

  // Shutting the sockets down wakes a thread blocked in accept or recv, so that the join can
  // return. They are closed only after it, since a closed descriptor's number may be given out
  // again while the thread still uses it.
  ~WireServer() {
    shutdown(listener_, SHUT_RDWR);
    if (connection_ >= 0) shutdown(connection_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    if (connection_ >= 0) close(connection_);
  }

  std::string url() const { return fmt::format("ws://127.0.0.1:{}/wire", port_); }

  std::vector<WireFrame> frames() const {
    const std::lock_guard lock(mutex_);
    return frames_;
  }

 private:
  void Serve() {
    connection_ = accept(listener_, nullptr, nullptr);
    if (connection_ < 0) return;
    std::string request;
    // One byte at a time, so that the reading stops right after the blank line and takes nothing
    // of the first frame.
    while (request.find("\r\n\r\n") == std::string::npos)
      if (!ReadInto(request, 1)) return;
    const std::size_t keyAt = request.find("Sec-WebSocket-Key: ") + 19;
    const std::string key = request.substr(keyAt, request.find("\r\n", keyAt) - keyAt);
    // Another key differs in its first letter, whatever the random key's first letter is.
    const std::string otherKey = (key.starts_with('A') ? "B" : "A") + key.substr(1);
    // Each extra header brings its own line break, and the last one here is the blank line that
    // ends the headers.
    Write(fmt::format(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: {}\r\n{}\r\n",
        AcceptFor(answersRightly_ ? key : otherKey), moreHeaders_));

    // Each round reads one frame. ReadInto appends, so the head is cleared between frames, and the
    // digits of a longer length land from index 2 on.
    for (std::string head; ReadInto(head, 2); head.clear()) {
      // The low seven bits hold a length up to 125; 126 announces two more bytes and 127 eight,
      // highest first. A payload of 207 bytes comes as 126, 0x00, 0xCF: the loop makes 0, then 0
      // << 8 | 207.
      std::size_t length = static_cast<std::uint8_t>(head[1]) & 0x7F;
      if (length >= 126) {
        const std::size_t digits = length == 126 ? 2 : 8;
        if (!ReadInto(head, digits)) return;
        length = 0;
        for (std::size_t i = 0; i < digits; ++i)
          length = length << 8 | static_cast<std::uint8_t>(head[2 + i]);
      }
      std::string mask, payload;
      if (!ReadInto(mask, 4) || !ReadInto(payload, length)) return;
      for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= mask[i % 4];
      std::uint32_t maskValue = 0;
      std::memcpy(&maskValue, mask.data(), 4);
      // Taken after the blocking reads and released at the end of the round, so frames() never
      // waits for the network.
      const std::lock_guard lock(mutex_);
      frames_.push_back({static_cast<std::uint8_t>(head[0]), maskValue, payload});
    }
  }

  // The protocol's proof that a server has read the key: SHA-1 over the key and a fixed string,
  // told in base64.
  static std::string AcceptFor(const std::string& key) {
    const std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr);
    return ToBase64({digest, size});
  }

  // Appends exactly `count` bytes, looping because recv may return fewer than asked. False means
  // that the peer closed or an error came; the string has then already grown, so callers drop it.
  // A count of 0, as for an empty payload, succeeds without a read.
  bool ReadInto(std::string& bytes, std::size_t count) {
    const std::size_t start = bytes.size();
    bytes.resize(start + count);
    for (std::size_t got = 0; got < count;) {
      const ssize_t read = recv(connection_, bytes.data() + start + got, count - got, 0);
      if (read <= 0) return false;
      got += static_cast<std::size_t>(read);
    }
    return true;
  }

  // MSG_NOSIGNAL makes a closed connection an error return instead of a signal that would end the
  // test process.
  void Write(std::string_view bytes) {
    if (send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
      ADD_FAILURE() << "the upgrade could not be answered";
  }

  bool answersRightly_;
  std::string moreHeaders_;
  int listener_;
  int connection_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<WireFrame> frames_;
};

// Empty when the socket comes up.
std::string Connect(WebSocket& socket, std::string url) {
  std::string error;
  // Named and kept until Finish returns: the coroutine reaches its captures through this lambda
  // object, which must outlive it.
  const auto connect = [&]() -> FrameTask {
    try {
      co_await socket.Connect(std::move(url));
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  };
  test::Finish(connect());
  return error;
}

// Keys and masks must not be guessed from earlier ones: a repeat is already a fault.
TEST(WebSocketTest, EveryConnectionHasAFreshKey) {
  sample::GameServer server;
  std::set<std::string> keys;
  for (int connection = 0; connection < 20; ++connection) {
    WebSocket socket;
    Connect(socket, server.WebSocketUrl());
    EXPECT_EQ(socket.state(), WebSocketState::Open);
    keys.insert(std::string(server.Requests("/ws").back().Header("Sec-WebSocket-Key")));
  }
  EXPECT_EQ(keys.size(), 20U);
  for (const std::string& key : keys) EXPECT_EQ(FromBase64(key).size(), 16U) << key;
}

TEST(WebSocketTest, AnAnswerToAnotherKeyIsRefused) {
  WireServer server(/*answersRightly=*/false);
  WebSocket socket;
  EXPECT_TRUE(test::Contains(Connect(socket, server.url()), "Sec-WebSocket-Accept"));
  EXPECT_EQ(socket.state(), WebSocketState::Aborted);
}

// The client speaks no extension of its own, and no subprotocol unless it names some.
TEST(WebSocketTest, AReplyThatTakesUpWhatWasNotAskedForIsRefused) {
  // The cases pin down these rules: an empty field or bare commas name nothing; a subprotocol must
  // be one of those asked for, letter case included, and be named once; extensions are matched by
  // name alone and in either order, so "x-tick; every=3" answers "x-tick; every=2".
  struct Case {
    const char* protocols;  // asked for, in the request's headers of these names
    const char* extensions;
    const char* reply;
    const char* refusal;  // a part of the error, or "" for a socket that comes up
  } cases[] = {
      {"", "", "Sec-WebSocket-Extensions: permessage-deflate\r\n", "\"permessage-deflate\""},
      {"", "", "sec-websocket-extensions: x-deflate-frame; no_context_takeover\r\n",
       "Extensions field names \"x-deflate-frame\""},
      {"", "", "Sec-WebSocket-Extensions: , ,permessage-deflate\r\n", "Extensions"},
      {"", "", "Sec-WebSocket-Extensions:\r\nSec-WebSocket-Extensions: permessage-deflate\r\n",
       "Extensions"},
      {"", "", "Sec-WebSocket-Extensions:  \r\n", ""},
      {"", "", "Sec-WebSocket-Protocol: chat\r\n", "Protocol field names \"chat\""},
      {"", "", "SEC-WEBSOCKET-PROTOCOL: chat\r\n", "\"chat\""},
      {"", "", "Sec-WebSocket-Protocol:\r\n", ""},
      {"chat, superchat", "", "Sec-WebSocket-Protocol: superchat\r\n", ""},
      {"chat, superchat", "", "", ""},
      {"chat, superchat", "", "Sec-WebSocket-Protocol: Chat\r\n", "\"Chat\""},
      {"chat, superchat", "", "Sec-WebSocket-Protocol: chat, superchat\r\n", "more than one"},
      {"chat", "", "Sec-WebSocket-Protocol: chat\r\nSec-WebSocket-Protocol: chat\r\n",
       "more than one"},
      {"chat", "", "Sec-WebSocket-Extensions: permessage-deflate\r\n", "\"permessage-deflate\""},
      {"", "x-tick; every=2, x-tock", "Sec-WebSocket-Extensions: x-tock, x-tick; every=3\r\n", ""},
      {"", "x-tick", "Sec-WebSocket-Extensions: x-tick, x-tock\r\n", "\"x-tock\""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message()
                 << each.protocols << " | " << each.extensions << " | " << each.reply);
    // A new server for each case, as one accepts a single connection.
    WireServer server(/*answersRightly=*/true, each.reply);
    WebSocket socket;
    if (*each.protocols) socket.SetRequestHeader("Sec-WebSocket-Protocol", each.protocols);
    if (*each.extensions) socket.SetRequestHeader("Sec-WebSocket-Extensions", each.extensions);
    const std::string error = Connect(socket, server.url());
    if (*each.refusal) {
      EXPECT_TRUE(test::Contains(error, each.refusal));
      EXPECT_EQ(socket.state(), WebSocketState::Aborted);
    } else {
      EXPECT_EQ(error, "");
      EXPECT_EQ(socket.state(), WebSocketState::Open);
    }
  }

  // Of two request headers with one name, only the second is sent.
  WireServer server(/*answersRightly=*/true, "Sec-WebSocket-Protocol: chat\r\n");
  WebSocket socket;
  socket.SetRequestHeader("Sec-WebSocket-Protocol", "chat");
  socket.SetRequestHeader("sec-websocket-protocol", "superchat");
  EXPECT_TRUE(test::Contains(Connect(socket, server.url()), "\"chat\""));
}

TEST(WebSocketTest, EveryFrameHasAFreshMaskAndArrivesIntact) {
  constexpr int kFrames = 2000;
  // Lengths told in one byte, in two and in eight, in turn.
  const auto payload = [](int frame) {
    // Added to the 7 to 10 bytes of "frame N", these give lengths such as 7, 207 and 70,007; the
    // last is above 65,535 and so needs the eight-byte form.
    const std::size_t padding[] = {0, 200, 70'000};
    return fmt::format("frame {}", frame) + std::string(padding[frame % 3], '.');
  };
  WireServer server;
  WebSocket socket;
  socket.SetBufferSizes(10240, 10240);
  Connect(socket, server.url());
  for (int frame = 0; frame < kFrames; ++frame) socket.Send(ToBytes(payload(frame)));
  // Stops the test if frames are missing, as the loop below indexes them up to kFrames.
  ASSERT_TRUE(test::RunUntil([&] { return server.frames().size() >= kFrames; }));

  const std::vector<WireFrame> frames = server.frames();
  std::set<std::uint32_t> masks;
  for (int frame = 0; frame < kFrames; ++frame) {
    // 0x82 is the final-frame flag 0x80 with opcode 2, binary.
    EXPECT_EQ(frames[frame].first, 0x82) << "one binary frame to a message";
    EXPECT_TRUE(frames[frame].payload == payload(frame)) << frame;
    masks.insert(frames[frame].mask);
  }
  // Among 2000 draws of 32 random bits, two equal ones turn up once in some 2000 runs.
  EXPECT_GE(masks.size(), kFrames - 1U);
}

}  // namespace
}  // namespace engine

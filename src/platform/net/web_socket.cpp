/*
 * Gives frame tasks a WebSocket on top of WebSocketWire, which reports through callbacks. Connect
 * and Receive each start an operation, then wait until its callback has stored an outcome; they
 * share that one slot, so only one of them may be waiting at a time. Send queues messages and
 * passes them to the wire one by one. Whenever the state is Open there is a wire, and Abort takes
 * both away together.
 */
#include "platform/net/web_socket.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"

namespace engine {
namespace {

using Kind = WebSocketWire::Outcome::Kind;

constexpr size_t kDefaultBufferSize = 16384;
constexpr size_t kSmallestBufferSize = 16;

// A server that never pauses must not hold up the frame. The share is the socket's own, so that
// messages keep flowing in frames that other work has already made late.
constexpr std::chrono::milliseconds kReadingTimePerFrame(8);

void AdvanceAll() {
  while (WebSocketWire::Advance()) {
  }
}

// Keeps sends going, also on sockets that no one is reading.
const FrameSystem kNetwork(Phase::Layout, AdvanceAll);

class ParsedUrl {
 public:
  // Errors leave the address out: its query may hold a token.
  explicit ParsedUrl(const std::string& text) {
    // Accepts schemes that libcurl itself does not support, so it does not matter whether this
    // libcurl knows "ws". SetAddress then refuses the unwanted ones.
    const CURLUcode code =
        curl_url_set(url_.get(), CURLUPART_URL, text.c_str(),
                     CURLU_NON_SUPPORT_SCHEME | CURLU_URLENCODE | CURLU_ALLOW_SPACE);
    if (code != CURLUE_OK) throw Error("the address is malformed: {}", curl_url_strerror(code));
  }

  // Empty when the address has no such part.
  std::string Get(CURLUPart part) const {
    char* text = nullptr;
    // On failure `text` stays null, which becomes the empty string below. A port is given only if
    // the address spells it out.
    curl_url_get(url_.get(), part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
  }

 private:
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
};

void SetAddress(WebSocketWire::Options& options, const std::string& address) {
  const ParsedUrl url(address);
  const std::string scheme = url.Get(CURLUPART_SCHEME);
  if (scheme != "ws" && scheme != "wss")
    throw Error("the scheme is \"{}\", not \"ws\" or \"wss\"", scheme);
  options.secure = scheme == "wss";

  const std::string host = url.Get(CURLUPART_HOST);
  const std::string port = url.Get(CURLUPART_PORT);
  const std::string query = url.Get(CURLUPART_QUERY);
  // An IPv6 host comes in brackets: "[::1]" becomes "::1" here, while `authority` keeps them to
  // set the address apart from the port.
  options.host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
  options.port = !port.empty() ? port : options.secure ? "443" : "80";
  options.authority = port.empty() ? host : host + ":" + port;
  options.target = url.Get(CURLUPART_PATH) + (query.empty() ? "" : "?" + query);
}

// Refuses line breaks above all, which would end a header early and start another. The bytes are
// compared as unsigned, so UTF-8 text passes; a tab does not.
void CheckHeaders(const WebSocketWire::Options& options) {
  for (const auto& [name, value] : options.headers)
    if (std::ranges::any_of(name + value, [](unsigned char c) { return c < ' '; }))
      throw Error("the request header {} holds a control character", name);
}

}  // namespace

WebSocket::WebSocket() { SetBufferSizes(kDefaultBufferSize, kDefaultBufferSize); }

void WebSocket::SetRequestHeader(std::string name, std::string value) {
  options_.headers.emplace_back(std::move(name), std::move(value));
}

void WebSocket::SetBufferSizes(size_t receive, size_t send) {
  options_.receiveBufferSize = std::max(receive, kSmallestBufferSize);
  options_.sendBufferSize = std::max(send, kSmallestBufferSize);
}

Task<void> WebSocket::Connect(std::string url) {
  if (state_ != WebSocketState::None) throw Error("The WebSocket has been used before");
  state_ = WebSocketState::Connecting;
  // Dispose may run during this wait. The state is then no longer Connecting, no wire is made, and
  // the wait below ends at once.
  co_await NextFrame();
  try {
    SetAddress(options_, url);
    CheckHeaders(options_);
    if (state_ == WebSocketState::Connecting)
      wire_ = std::make_unique<WebSocketWire>(options_, ExpectOutcome());
    co_await Until([this] { return HasOutcome(); });
    if (!wire_) throw Error("the socket was disposed");
    if (outcome_.kind != Kind::Done) throw Error("{}: {}", options_.authority, outcome_.reason);
    state_ = WebSocketState::Open;
  } catch (const std::exception& error) {
    Abort();
    throw Error("Unable to connect to the server: {}", error.what());
  }
}

Task<WebSocket::Piece> WebSocket::Receive() {
  // Waits before checking the state, as the socket may be closed in the meantime.
  if (!HasTimeLeftInFrame()) co_await NextFrame();
  RequireOpen();
  wire_->Read(ExpectOutcome());
  co_await Until([this] { return HasOutcome(); });

  // Checked again because Dispose may have removed the wire during the wait.
  RequireOpen();
  if (outcome_.kind == Kind::Done) co_return Piece{outcome_.bytes, outcome_.endsMessage};
  if (outcome_.kind == Kind::ClosedByPeer) {
    // The caller gets one empty piece for the close; a further Receive throws, as the state is no
    // longer Open.
    state_ = WebSocketState::CloseReceived;
    co_return Piece{};
  }
  Abort();
  throw Error(outcome_.kind == Kind::Dropped ? kDropped : outcome_.reason);
}

void WebSocket::Send(Bytes message) {
  RequireOpen();
  outbox_.push_back(std::move(message));
  if (!sending_) SendNext();
}

void WebSocket::Dispose() {
  if (sending_) AdvanceAll();  // What was sent just before goes out, as far as it can at once.
  // Logs what is still unsent and leaves the state at Aborted, so Closed has to be set afterwards.
  Abort();
  state_ = WebSocketState::Closed;
}

void WebSocket::RequireOpen() const {
  if (state_ != WebSocketState::Open)
    throw Error("The WebSocket is not open; its state is {}", EnumName(state_));
}

// Hands the next message to the wire, and its callback calls this again until the queue is empty.
// The callback must not run inside Write, since the emptied front entry is removed only after it.
void WebSocket::SendNext() {
  sending_ = !outbox_.empty();
  if (!sending_) return;
  wire_->Write(std::move(outbox_.front()), [this](const Outcome& done) {
    if (done.kind != Kind::Done) {
      // The message in flight has already left the queue, hence the 1.
      LogError("WebSocket: {} unsent message(s) are lost: {}", outbox_.size() + 1, done.reason);
      outbox_.clear();
    }
    SendNext();
  });
  outbox_.pop_front();
}

// Counts the lost messages before clearing them. Without a wire, HasOutcome is true, so a waiting
// Connect or Receive resumes and fails.
void WebSocket::Abort() {
  if (sending_) LogError("WebSocket: {} unsent message(s) are lost", outbox_.size() + 1);
  state_ = WebSocketState::Aborted;
  wire_.reset();
  outbox_.clear();
  sending_ = false;
}

WebSocketWire::Callback WebSocket::ExpectOutcome() {
  // Set before the operation starts, so an outcome that arrives at once is not overwritten.
  waiting_ = true;
  return [this](const Outcome& done) {
    outcome_ = done;
    waiting_ = false;
  };
}

// Advances the network itself, so an answer that is already there is taken in this frame, and
// stops as soon as its own outcome has come.
bool WebSocket::HasOutcome() {
  while (wire_ && waiting_ && WebSocketWire::Advance()) {
  }
  return !wire_ || !waiting_;
}

bool WebSocket::HasTimeLeftInFrame() {
  const auto now = std::chrono::steady_clock::now();
  // The first call in a frame starts the clock. A call 7 ms later still goes ahead, and one at 8
  // ms waits for the next frame. Time the caller spends between pieces counts too.
  if (std::exchange(readingFrame_, Clock::frameCount()) != Clock::frameCount()) readingSince_ = now;
  return now - readingSince_ < kReadingTimePerFrame;
}

}  // namespace engine

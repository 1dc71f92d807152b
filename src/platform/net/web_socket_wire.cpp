#include "platform/net/web_socket_wire.h"

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/base/text.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using beast::error_code;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;
using Kind = WebSocketWire::Outcome::Kind;

// Never destroyed: that would wait for a name look-up in progress, and wires may outlive statics.
asio::io_context& Context() {
  static asio::io_context& context = *new asio::io_context(1);
  return context;
}

constexpr size_t kLongestResponseHead = 64 * 1024;

bool DrawRandom(std::span<uint8_t> bytes) {
  return RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1;
}

std::string Base64(std::span<const uint8_t> bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                  static_cast<int>(bytes.size()));
  return text;
}

// What the server must answer to a handshake key.
std::string AcceptFor(std::string_view key) {
  const std::string text = std::string(key) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr)) return {};
  return Base64({digest, size});
}

// Reads the client's frames as they pass, and gives each a mask of its own: a fresh one goes in
// place of the mask in the header, and the payload is masked again to match.
class FrameMasker {
 public:
  // False when no random mask could be drawn.
  bool Apply(std::span<uint8_t> bytes) {
    while (!bytes.empty()) {
      if (payloadLeft_ == 0) {
        if (!TakeHeadByte(bytes.front())) return false;
        bytes = bytes.subspan(1);
        continue;
      }
      const size_t run = static_cast<size_t>(std::min<uint64_t>(payloadLeft_, bytes.size()));
      for (size_t i = 0; i < run; ++i) bytes[i] ^= change_[(payloadAt_ + i) % 4];
      payloadAt_ += run;
      payloadLeft_ -= run;
      bytes = bytes.subspan(run);
    }
    return true;
  }

 private:
  bool TakeHeadByte(uint8_t& byte) {
    head_[headSize_++] = byte;
    if (headSize_ == 2) {
      const uint8_t length = head_[1] & 0x7F;
      masked_ = (head_[1] & 0x80) != 0;
      headLength_ = 2 + (length == 126 ? 2 : length == 127 ? 8 : 0) + (masked_ ? 4 : 0);
      if (masked_ && !DrawRandom(fresh_)) return false;
    }
    if (masked_ && headSize_ > 2 && headSize_ + 4 > headLength_) {
      const size_t index = headSize_ + 3 - headLength_;
      change_[index] = byte ^ fresh_[index];
      byte = fresh_[index];
    }
    if (headSize_ == headLength_) {
      payloadLeft_ = PayloadLength();
      payloadAt_ = 0;
      headSize_ = 0;
      headLength_ = 2;
    }
    return true;
  }

  uint64_t PayloadLength() const {
    const uint8_t length = head_[1] & 0x7F;
    const size_t digits = length == 126 ? 2 : length == 127 ? 8 : 0;
    if (digits == 0) return length;
    uint64_t value = 0;
    for (size_t i = 0; i < digits; ++i) value = value << 8 | head_[2 + i];
    return value;
  }

  std::array<uint8_t, 14> head_{};
  size_t headSize_ = 0;
  size_t headLength_ = 2;
  bool masked_ = false;
  std::array<uint8_t, 4> fresh_{};
  std::array<uint8_t, 4> change_{};  // The old mask and the new one together.
  uint64_t payloadLeft_ = 0;
  uint64_t payloadAt_ = 0;
};

// TCP, with or without TLS, as the one stream type under the WebSocket layer. It erases the type
// of every completion handler, so each layer's operations are compiled once rather than once for
// every combination of layer and caller.
//
// Beast's random numbers, as Boost 1.81 has them, repeat: its generator yields each block of output
// sixteen times over. A handshake key and every frame's mask have to be fresh and unpredictable,
// so they are drawn from OpenSSL here and put in place of Beast's on their way through: the key
// in the request, the matching answer in the server's reply, and the mask in each frame.
class Transport {
 public:
  using executor_type = Executor;
  using Completion = std::function<void(error_code, size_t)>;

  executor_type get_executor() { return socket_.get_executor(); }
  Socket& socket() { return socket_; }

  void StartTls(const std::string& host, Completion done) {
    asio::ssl::context settings(asio::ssl::context::tls_client);
    error_code ignored;  // Without trusted certificates, every server is refused.
    std::ignore = settings.set_default_verify_paths(ignored);
    settings.set_verify_mode(asio::ssl::verify_peer);
    SSL* ssl = tls_.emplace(socket_, settings).native_handle();
    SSL_set_min_proto_version(ssl, TLS1_2_VERSION);
    const bool isAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str());
    if (!isAddress &&
        !(SSL_set1_host(ssl, host.c_str()) && SSL_set_tlsext_host_name(ssl, host.c_str())))
      return done(asio::error::invalid_argument, 0);
    tls_->async_handshake(asio::ssl::stream_base::client,
                          [done = std::move(done)](error_code error) { done(error, 0); });
  }

  // False when no random key could be drawn.
  bool DrawKey() {
    std::array<uint8_t, 16> bytes;
    if (!DrawRandom(bytes)) return false;
    key_ = Base64(bytes);
    return true;
  }

  // Returns the key that goes out in place of Beast's.
  std::string SwapKey(std::string_view beastKey) {
    beastKey_ = beastKey;
    return key_;
  }

  std::string Explain(error_code error) {
    const long verdict = tls_ ? SSL_get_verify_result(tls_->native_handle()) : X509_V_OK;
    if (verdict == X509_V_OK) return error.message();
    return std::string("the certificate is refused: ") + X509_verify_cert_error_string(verdict);
  }

  void Close() {
    error_code ignored;
    std::ignore = socket_.close(ignored);
  }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    ReadSome(beast::buffers_front(buffers), Erase(std::forward<Handler>(handler)));
  }

  // Gathered, so that a frame's header and payload leave in one packet. All of it is written, since
  // the masks of all of it have been replaced.
  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    const size_t size = asio::buffer_copy(asio::buffer(gathered_), buffers);
    Completion done = Erase(std::forward<Handler>(handler));
    if (upgraded_ && !masker_.Apply(std::span(gathered_).first(size)))
      return Post(std::move(done),
                  beast::errc::make_error_code(beast::errc::resource_unavailable_try_again));
    Write({gathered_.data(), size}, std::move(done));
  }

  template <class Handler>
  friend void async_teardown(beast::role_type, Transport& transport, Handler&& handler) {
    transport.Close();
    transport.Post(Erase([handler = std::forward<Handler>(handler)](
                             error_code error, size_t) mutable { handler(error); }));
  }

  friend void beast_close_socket(Transport& transport) { transport.Close(); }

 private:
  // Handlers can only be moved, and std::function wants to copy.
  template <class Handler>
  static Completion Erase(Handler&& handler) {
    return [shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler))](
               error_code error, size_t size) { (*shared)(error, size); };
  }

  // The server's reply to the upgrade is held back until its head is whole, so that its answer to
  // the key can be made the one that Beast expects.
  void ReadSome(asio::mutable_buffer buffer, Completion done) {
    if (upgraded_ && heldBack_.empty()) return Read(buffer, std::move(done));
    if (upgraded_) {
      const size_t size = asio::buffer_copy(buffer, asio::buffer(heldBack_));
      heldBack_.erase(0, size);
      return Post(std::move(done), {}, size);
    }
    Read(asio::buffer(chunk_),
         [this, buffer, done = std::move(done)](error_code error, size_t size) mutable {
           if (error) return done(error, 0);
           heldBack_.append(chunk_.data(), size);
           if (heldBack_.find("\r\n\r\n") == std::string::npos &&
               heldBack_.size() < kLongestResponseHead)
             return ReadSome(buffer, std::move(done));
           SwapAccept();
           upgraded_ = true;
           ReadSome(buffer, std::move(done));
         });
  }

  // An answer to another key than ours stays as it is, and Beast refuses it.
  void SwapAccept() {
    const size_t headEnd = std::min(heldBack_.find("\r\n\r\n"), heldBack_.size());
    std::string head = heldBack_.substr(0, headEnd);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::string_view kName = "\r\nsec-websocket-accept:";
    size_t begin = head.find(kName);
    if (begin == std::string::npos) return;
    begin = head.find_first_not_of(" \t", begin + kName.size());
    const size_t end = std::min(head.find_first_of(" \t\r", begin), headEnd);
    if (begin < end && heldBack_.compare(begin, end - begin, AcceptFor(key_)) == 0)
      heldBack_.replace(begin, end - begin, AcceptFor(beastKey_));
  }

  void Read(asio::mutable_buffer buffer, Completion done) {
    if (tls_) return tls_->async_read_some(buffer, std::move(done));
    socket_.async_read_some(buffer, std::move(done));
  }

  void Write(asio::const_buffer buffer, Completion done) {
    if (tls_) return asio::async_write(*tls_, buffer, std::move(done));
    asio::async_write(socket_, buffer, std::move(done));
  }

  void Post(Completion done, error_code error = {}, size_t size = 0) {
    asio::post(get_executor(), [done = std::move(done), error, size] { done(error, size); });
  }

  Socket socket_{Context()};
  std::optional<asio::ssl::stream<Socket&>> tls_;
  std::array<uint8_t, 16384> gathered_;  // One TLS record.
  std::string key_, beastKey_;
  bool upgraded_ = false;  // The reply to the upgrade has been read.
  std::string heldBack_;   // Of the server's bytes, those that Beast has not yet read.
  std::array<char, 4096> chunk_;
  FrameMasker masker_;
};

// The elements of a comma-separated list. An empty element names nothing.
void AddElements(std::string_view list, std::vector<std::string>& elements) {
  for (const std::string& piece : Split(list, ','))
    if (const std::string_view element = Trim(piece); !element.empty())
      elements.emplace_back(element);
}

// The name in an extension's element; the parameters after ";" do not count.
std::string ExtensionName(std::string_view element) {
  return std::string(Trim(element.substr(0, element.find(';'))));
}

// What the request offers. Of headers with one name, the last is the one that is sent.
std::vector<std::string> Offered(const WebSocketWire::Options& options, std::string_view name) {
  std::vector<std::string> elements;
  for (const auto& [header, value] : options.headers) {
    if (!beast::iequals(header, name)) continue;
    elements.clear();
    AddElements(value, elements);
  }
  return elements;
}

// What the reply takes up. The server may repeat the header or put many values in one.
std::vector<std::string> TakenUp(const beast::websocket::response_type& reply,
                                 beast::http::field name) {
  std::vector<std::string> elements;
  for (auto [header, end] = reply.equal_range(name); header != end; ++header)
    AddElements(header->value(), elements);
  return elements;
}

// RFC 6455, section 4.1: a reply that takes up an extension or a subprotocol that the request did
// not offer fails the connection, as a wrong answer to the key does; so does one that takes up
// more than one subprotocol. Names are compared as they are written. Empty when all is well.
std::string Unasked(const WebSocketWire::Options& options,
                    const beast::websocket::response_type& reply) {
  const std::string protocolField = "The WebSocket handshake Sec-WebSocket-Protocol field";
  const std::vector<std::string> protocols =
      TakenUp(reply, beast::http::field::sec_websocket_protocol);
  if (protocols.size() > 1) return protocolField + " names more than one subprotocol";
  if (!protocols.empty() &&
      std::ranges::count(Offered(options, "Sec-WebSocket-Protocol"), protocols[0]) == 0)
    return protocolField + " names \"" + protocols[0] + "\", which was not asked for";

  std::vector<std::string> extensionsOffered;
  for (const std::string& offer : Offered(options, "Sec-WebSocket-Extensions"))
    extensionsOffered.push_back(ExtensionName(offer));
  for (const std::string& element : TakenUp(reply, beast::http::field::sec_websocket_extensions)) {
    const std::string name = ExtensionName(element);
    if (std::ranges::count(extensionsOffered, name) == 0)
      return "The WebSocket handshake Sec-WebSocket-Extensions field names \"" + name +
             "\", which was not asked for";
  }
  return {};
}

Kind KindOf(error_code error) {
  if (!error) return Kind::Done;
  if (error == beast::websocket::error::closed) return Kind::ClosedByPeer;
  const bool dropped = error == asio::error::eof || error == asio::error::connection_reset ||
                       error == asio::error::broken_pipe ||
                       error == asio::ssl::error::stream_truncated;
  return dropped ? Kind::Dropped : Kind::Failed;
}

}  // namespace

class WebSocketWire::Session : public std::enable_shared_from_this<Session> {
 public:
  explicit Session(Options options)
      : options_(std::move(options)), incoming_(options_.receiveBufferSize) {
    stream_.binary(true);
    stream_.auto_fragment(false);
    // Messages are handed on in pieces; their receiver sets the limit.
    stream_.read_message_max(0);
    stream_.write_buffer_bytes(options_.sendBufferSize);
    stream_.set_option(
        beast::websocket::stream_base::decorator([this](beast::websocket::request_type& request) {
          request.set(beast::http::field::user_agent, "Tessary");
          for (const auto& [name, value] : options_.headers) request.set(name, value);
          const auto key = beast::http::field::sec_websocket_key;
          request.set(key, transport().SwapKey(request[key]));
        }));
  }

  void Connect(Callback done) {
    connected_ = std::move(done);
    resolver_.async_resolve(options_.host, options_.port,
                            [self = shared_from_this()](error_code error, Addresses addresses) {
                              if (self->MayGoOn(error)) self->OpenSocket(addresses);
                            });
  }

  void Read(Callback done) {
    stream_.async_read_some(
        asio::buffer(incoming_),
        [self = shared_from_this(), done = std::move(done)](error_code error, size_t size) {
          self->Report(done, error, std::span(self->incoming_).first(error ? 0 : size));
        });
  }

  void Write(std::vector<uint8_t> message, Callback done) {
    outgoing_ = std::move(message);
    stream_.async_write(asio::const_buffer(outgoing_.data(), outgoing_.size()),
                        [self = shared_from_this(), done = std::move(done)](
                            error_code error, size_t) { self->Report(done, error); });
  }

  void Abandon() {
    abandoned_ = true;
    resolver_.cancel();
    transport().Close();
  }

 private:
  using Addresses = tcp::resolver::results_type;

  Transport& transport() { return stream_.next_layer(); }

  void OpenSocket(const Addresses& addresses) {
    asio::async_connect(transport().socket(), addresses,
                        [self = shared_from_this()](error_code error, const tcp::endpoint&) {
                          if (self->MayGoOn(error)) self->Secure();
                        });
  }

  void Secure() {
    error_code ignored;
    std::ignore = transport().socket().set_option(tcp::no_delay(true), ignored);
    if (!options_.secure) return Upgrade();
    transport().StartTls(options_.host, [self = shared_from_this()](error_code error, size_t) {
      if (self->MayGoOn(error)) self->Upgrade();
    });
  }

  void Upgrade() {
    if (!transport().DrawKey())
      return Report(connected_,
                    beast::errc::make_error_code(beast::errc::resource_unavailable_try_again));
    stream_.async_handshake(
        reply_, options_.authority, options_.target, [self = shared_from_this()](error_code error) {
          const std::string unasked = error ? "" : Unasked(self->options_, self->reply_);
          if (!unasked.empty()) return self->Refuse(self->connected_, unasked);
          self->Report(self->connected_, error);
        });
  }

  // Between two steps of connecting.
  bool MayGoOn(error_code error) {
    if (error) Report(connected_, error);
    return !error && !abandoned_;
  }

  void Report(const Callback& done, error_code error, std::span<const uint8_t> bytes = {}) {
    if (abandoned_) return;
    done(
        {KindOf(error), error ? transport().Explain(error) : "", bytes, stream_.is_message_done()});
  }

  void Refuse(const Callback& done, std::string reason) {
    if (!abandoned_) done({Kind::Failed, std::move(reason)});
  }

  Options options_;
  asio::ip::basic_resolver<tcp, Executor> resolver_{Context()};
  beast::websocket::stream<Transport, /*deflateSupported=*/false> stream_;
  Callback connected_;
  beast::websocket::response_type reply_;  // To the upgrade.
  std::vector<uint8_t> incoming_;
  std::vector<uint8_t> outgoing_;
  bool abandoned_ = false;
};

WebSocketWire::WebSocketWire(Options options, Callback connected)
    : session_(std::make_shared<Session>(std::move(options))) {
  session_->Connect(std::move(connected));
}

WebSocketWire::~WebSocketWire() { session_->Abandon(); }

void WebSocketWire::Read(Callback done) { session_->Read(std::move(done)); }

void WebSocketWire::Write(std::vector<uint8_t> message, Callback done) {
  session_->Write(std::move(message), std::move(done));
}

bool WebSocketWire::Advance() {
  Context().restart();  // It stops whenever it runs out of work.
  return Context().poll_one() > 0;
}

}  // namespace engine

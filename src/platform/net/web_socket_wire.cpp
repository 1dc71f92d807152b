#include "platform/net/web_socket_wire.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <optional>
#include <tuple>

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

// TCP, with or without TLS, as the one stream type under the WebSocket layer. It erases the type
// of every completion handler, so each layer's operations are compiled once rather than once for
// every combination of layer and caller.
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
    Read(beast::buffers_front(buffers), Erase(std::forward<Handler>(handler)));
  }

  // Gathered, so that a frame's header and payload leave in one packet.
  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    const size_t size = asio::buffer_copy(asio::buffer(gathered_), buffers);
    Write({gathered_.data(), size}, Erase(std::forward<Handler>(handler)));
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

  void Read(asio::mutable_buffer buffer, Completion done) {
    if (tls_) return tls_->async_read_some(buffer, std::move(done));
    socket_.async_read_some(buffer, std::move(done));
  }

  void Write(asio::const_buffer buffer, Completion done) {
    if (tls_) return tls_->async_write_some(buffer, std::move(done));
    socket_.async_write_some(buffer, std::move(done));
  }

  void Post(Completion done) {
    asio::post(get_executor(), [done = std::move(done)] { done({}, 0); });
  }

  Socket socket_{Context()};
  std::optional<asio::ssl::stream<Socket&>> tls_;
  std::array<char, 16384> gathered_;  // One TLS record.
};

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
    stream_.async_handshake(
        options_.authority, options_.target,
        [self = shared_from_this()](error_code error) { self->Report(self->connected_, error); });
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

  Options options_;
  asio::ip::basic_resolver<tcp, Executor> resolver_{Context()};
  beast::websocket::stream<Transport, /*deflateSupported=*/false> stream_;
  Callback connected_;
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

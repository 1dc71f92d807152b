/*
 * Accepts loopback connections and gives each a thread that reads requests, asks the handler for
 * an answer and carries it out. Transport hides whether TLS is in use, SendReply writes HTTP
 * replies including deliberately broken ones, and Peer runs a WebSocket session. Socket calls
 * block, so State stops them by shutting the sockets down. Errors travel as beast::system_error up
 * to Run, which ends that connection alone.
 */
#include "sample/server/loopback_listener.h"

#include <sys/socket.h>

#include <fmt/format.h>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fstream>
#include <list>
#include <thread>

namespace sample {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Socket = asio::ip::tcp::socket;
using ParsedRequest = http::request<http::string_body>;

// The most of a file that one reply holds in memory, and the largest chunk of a chunked file.
constexpr std::size_t kFileChunkBytes = 256 * 1024;
// Limits both the body of an HTTP request and a WebSocket message.
constexpr std::size_t kLargestRequestBytes = 64 * 1024 * 1024;

// A socket with or without TLS. One stream type for both halves what the compiler instantiates.
class Transport {
 public:
  using executor_type = Socket::executor_type;

  // The TLS handshake is done here, before any request is read, and throws if it fails. The socket
  // is only referred to, so it has to outlive this object.
  Transport(Socket& socket, asio::ssl::context* tls) : socket_(socket) {
    if (tls) tls_.emplace(socket, *tls).handshake(asio::ssl::stream_base::server);
  }

  executor_type get_executor() { return socket_.get_executor(); }

  template <class Buffers>
  std::size_t read_some(const Buffers& buffers, beast::error_code& error) {
    // Uses one buffer per call. A stream may transfer less than it was offered, and callers repeat
    // the call for the rest.
    const asio::mutable_buffer first = FirstFilled<asio::mutable_buffer>(buffers);
    return tls_ ? tls_->read_some(first, error) : socket_.read_some(first, error);
  }

  template <class Buffers>
  std::size_t write_some(const Buffers& buffers, beast::error_code& error) {
    const asio::const_buffer first = FirstFilled<asio::const_buffer>(buffers);
    return tls_ ? tls_->write_some(first, error) : socket_.write_some(first, error);
  }

  // The stream concept asks for the throwing forms; nothing calls them.
  template <class Buffers>
  std::size_t read_some(const Buffers& buffers);
  template <class Buffers>
  std::size_t write_some(const Buffers& buffers);

  void Write(std::string_view bytes) {
    beast::error_code error;
    // Repeats write_some until the whole text is sent or an error occurs.
    asio::write(*this, asio::buffer(bytes), error);
    if (error) throw beast::system_error(error);
  }

  void WaitForClientToLeave() {
    char ignored[256];
    // Discards input until reading fails, which happens when the client closes, or when the server
    // stops and shuts the socket down.
    for (beast::error_code error; !error;) read_some(asio::buffer(ignored), error);
  }

  // Beast finds this by argument lookup when it ends a WebSocket. TLS goes first, because its
  // closing message still needs a socket that can send.
  friend void teardown(beast::role_type, Transport& transport, beast::error_code& error) {
    if (transport.tls_) std::ignore = transport.tls_->shutdown(error);
    std::ignore = transport.socket_.shutdown(Socket::shutdown_send, error);
  }

 private:
  template <class Buffer, class Buffers>
  static Buffer FirstFilled(const Buffers& buffers) {
    const auto end = asio::buffer_sequence_end(buffers);
    for (auto it = asio::buffer_sequence_begin(buffers); it != end; ++it)
      if (const Buffer buffer = *it; buffer.size() > 0) return buffer;
    return {};
  }

  Socket& socket_;
  std::optional<asio::ssl::stream<Socket&>> tls_;
};

namespace {

// Lives for one session and keeps references to the transport, the request and the stop flag,
// which have to outlive it.
class Peer final : public WebSocketPeer {
 public:
  Peer(Transport& transport, const ParsedRequest& upgrade, const HttpRequest& request,
       const std::atomic<bool>& stopping)
      : stream_(transport), request_(request), stopping_(stopping) {
    // Keeps each call of SendFrame one frame on the wire, so that a session controls the fragments
    // itself.
    stream_.auto_fragment(false);
    stream_.read_message_max(kLargestRequestBytes);
    // Sends the 101 reply, so the connection speaks WebSocket from here on.
    stream_.accept(upgrade);
  }

  const HttpRequest& request() const override { return request_; }

  std::optional<WebSocketMessage> Receive() override {
    beast::flat_buffer buffer;
    beast::error_code error;
    stream_.read(buffer, error);
    // A normal close counts as an error too, so a session can loop until it gets nothing.
    if (error) return std::nullopt;
    return WebSocketMessage{{static_cast<const char*>(buffer.data().data()), buffer.size()},
                            stream_.got_binary()};
  }

  void Send(std::string_view data, bool binary) override { SendFrame(data, binary, true); }
  void SendFragment(std::string_view data, bool last) override { SendFrame(data, true, last); }
  void Close() override { stream_.close(beast::websocket::close_code::normal); }

  // Polls each millisecond. A thread waiting here is not blocked on its socket, so shutting that
  // down would not wake it; the stop flag has to be checked, or the destructor could wait forever.
  void WaitUntil(const std::function<bool()>& ready) override {
    while (!ready()) {
      if (stopping_) throw beast::system_error(asio::error::operation_aborted);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  void SendFrame(std::string_view data, bool binary, bool last) {
    // Beast applies the kind at the start of a message, so it does not change in later fragments.
    stream_.binary(binary);
    stream_.write_some(last, asio::buffer(data));
  }

  beast::websocket::stream<Transport&, /*deflateSupported=*/false> stream_;
  const HttpRequest& request_;
  const std::atomic<bool>& stopping_;
};

HttpRequest ToPlainRequest(const ParsedRequest& parsed) {
  HttpRequest request{.method = parsed.method_string(), .target = parsed.target()};
  for (const auto& field : parsed) request.headers.emplace_back(field.name_string(), field.value());
  request.body = parsed.body();
  return request;
}

std::uint64_t BodyLength(const HttpReply& reply) {
  return reply.file ? reply.file->length : reply.body.size();
}

// Written by hand, since a reply that tests have spoiled need not be one that a serializer allows.
std::string HeadText(const HttpReply& reply) {
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " ";
  head += std::string(http::obsolete_reason(http::int_to_status(reply.status))) + "\r\n";
  for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
  if (reply.delivery == Delivery::WithoutLength) return head + "Connection: close\r\n\r\n";
  if (reply.delivery == Delivery::Chunked) return head + "Transfer-Encoding: chunked\r\n\r\n";
  // Gives the full length even when the delivery will cut the body short; that is how the client
  // can tell that bytes are missing.
  return head + "Content-Length: " + std::to_string(BodyLength(reply)) + "\r\n\r\n";
}

void SendBody(Transport& transport, const HttpReply& reply, std::uint64_t length) {
  const bool chunked = reply.delivery == Delivery::Chunked;
  const auto send = [&](std::string_view bytes) {
    if (!chunked) return transport.Write(bytes);
    if (bytes.empty()) return;  // An empty chunk would end the body.
    // The size is in hexadecimal: a full piece of 262,144 bytes is announced as "40000".
    transport.Write(fmt::format("{:x}\r\n", bytes.size()));
    transport.Write(bytes);
    transport.Write("\r\n");
  };

  if (!reply.file) {
    send(std::string_view(reply.body).substr(0, length));
  } else {
    // The file is opened only now, after the head was sent. If it has vanished or shrunk since it
    // was measured, the status can no longer change, so the read error ends the connection.
    std::ifstream file(reply.file->path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(reply.file->offset));
    std::string chunk(kFileChunkBytes, '\0');
    while (length > 0) {
      // A slice of 600,000 bytes goes out as 262,144, 262,144 and 75,712.
      const std::size_t count = std::min<std::uint64_t>(length, chunk.size());
      if (!file.read(chunk.data(), static_cast<std::streamsize>(count)))
        throw beast::system_error(make_error_code(beast::errc::io_error));
      send({chunk.data(), count});
      length -= count;
    }
  }
  // The empty chunk that ends a chunked body, needed for an empty body as well.
  if (chunked) transport.Write("0\r\n\r\n");
}

// Returns whether the connection can carry another request.
bool SendReply(Transport& transport, const HttpReply& reply, bool headOnly) {
  using enum Delivery;
  const Delivery delivery = reply.delivery;
  if (delivery != DropUnanswered && delivery != StallUnanswered) {
    transport.Write(HeadText(reply));
    // The minimum below lets a fault offset beyond the end send the whole body.
    const bool cutShort = delivery == DropInBody || delivery == StallInBody;
    const std::uint64_t length = BodyLength(reply);
    if (!headOnly)
      SendBody(transport, reply, cutShort ? std::min(length, reply.faultOffset) : length);
  }
  if (delivery == StallInBody || delivery == StallUnanswered) transport.WaitForClientToLeave();
  // The other deliveries end by closing the connection, for WithoutLength because that marks the
  // end of the body.
  return delivery == Whole || delivery == Chunked;
}

}  // namespace

// Owns the acceptor, its thread and the open connections. The list of connections is changed by
// the accepting thread alone until the destructor has joined it, and so needs no lock.
class LoopbackListener::State {
 public:
  State(std::uint16_t port, const std::optional<Certificate>& certificate, Handler handler)
      : handler_(std::move(handler)), acceptor_(io_) {
    Listen(port);
    if (certificate) {
      tls_.emplace(asio::ssl::context::tls_server);
      tls_->use_certificate_chain(asio::buffer(certificate->pem));
      tls_->use_private_key(asio::buffer(certificate->keyPem), asio::ssl::context::pem);
    }
    // Read back after binding, since port 0 lets the system choose.
    port_ = acceptor_.local_endpoint().port();
    // Started last, because the thread uses the members prepared above.
    acceptThread_ = std::thread([this] { AcceptConnections(); });
  }

  // Shutting a socket down wakes the thread that is blocked on it, which closing it would not.
  ~State() {
    // Set before the shutdown, so that the accepting thread sees it when it wakes.
    stopping_ = true;
    ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
    // Joined first, so that no connection is added while the loop below cuts them. Destroying the
    // list then joins their threads.
    acceptThread_.join();
    for (Connection& connection : connections_) connection.Cut();
  }

  std::uint16_t port() const { return port_; }

 private:
  void Listen(std::uint16_t port) {
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    acceptor_.open(endpoint.protocol());
    // So that a restarted server gets its port back while the old connections linger.
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    beast::error_code error;
    if (acceptor_.bind(endpoint, error); error) throw PortUnavailable(error.message());
    acceptor_.listen();
  }

  struct Connection {
    void Cut() { ::shutdown(socket.native_handle(), SHUT_RDWR); }

    Socket socket;
    std::atomic<bool> ended = false;
    // Declared last, so that it is destroyed and thereby joined while the socket still exists.
    std::jthread thread;
  };

  void AcceptConnections() {
    while (!stopping_) {
      beast::error_code error;
      Socket socket = acceptor_.accept(error);
      // Ended connections are kept until the next accept returns; removing one joins its thread,
      // which has nothing left to do.
      connections_.remove_if([](const Connection& connection) { return connection.ended.load(); });
      if (error) continue;
      // Sends small writes, such as chunk sizes, without waiting to gather more data. A failure
      // here does not matter.
      std::ignore = socket.set_option(asio::ip::tcp::no_delay(true), error);
      Connection& connection = connections_.emplace_back(std::move(socket));
      // Started after the insertion, since the thread needs the connection's final address; a list
      // never moves its elements.
      connection.thread = std::jthread([this, &connection] { Run(connection); });
    }
  }

  void Run(Connection& connection) {
    try {
      Transport transport(connection.socket, tls_ ? &*tls_ : nullptr);
      // Kept across requests, because a read may already take in the start of the next one.
      beast::flat_buffer buffer;
      while (ServeRequest(transport, buffer)) {
      }
    } catch (const beast::system_error&) {  // NOLINT(bugprone-empty-catch)
      // Clients abort downloads and get killed; that is an ordinary end of a connection.
    }
    connection.Cut();
    // Has to be the last step: from here on the accepting thread may destroy `connection`.
    connection.ended = true;
  }

  bool ServeRequest(Transport& transport, beast::flat_buffer& buffer) {
    http::request_parser<http::string_body> parser;
    parser.body_limit(kLargestRequestBytes);
    http::read(transport, buffer, parser);
    const HttpRequest request = ToPlainRequest(parser.get());

    const Answer answer = handler_(request);
    // The reply is sent first, and only then does the client's wish to keep the connection count.
    if (const auto* reply = std::get_if<HttpReply>(&answer))
      return SendReply(transport, *reply, request.method == "HEAD") && parser.keep_alive();
    Peer peer(transport, parser.get(), request, stopping_);
    std::get<WebSocketSession>(answer)(peer);
    // After a session the connection cannot return to HTTP.
    return false;
  }

  Handler handler_;
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  std::optional<asio::ssl::context> tls_;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_ = false;
  // Declared after the handler, the TLS context and the stop flag, so that these outlive the
  // connection threads that use them.
  std::list<Connection> connections_;
  std::thread acceptThread_;
};

LoopbackListener::LoopbackListener(std::uint16_t port,
                                   const std::optional<Certificate>& certificate, Handler handler)
    : state_(std::make_unique<State>(port, certificate, std::move(handler))) {}

// Defined where State is complete, as unique_ptr needs in order to delete it.
LoopbackListener::~LoopbackListener() = default;

std::uint16_t LoopbackListener::port() const { return state_->port(); }

}  // namespace sample

// HTTP and HTTPS requests. Transfers run on a thread of their own, so their speed does not depend
// on the frame rate; frame tasks wait for them.
//
// Certificates are verified, against the file that SSL_CERT_FILE names if it is set. Redirects
// lead to http and https only. Time-outs count real time, as the server does.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/frame_task.h"

namespace engine {

// Headers or form fields, in order.
using WebFields = std::vector<std::pair<std::string, std::string>>;

enum class WebMethod { Get, Head, Post };

// The statuses of replies to a request for a range.
inline constexpr int kPartialContent = 206;
inline constexpr int kRangeNotSatisfiable = 416;

struct WebOptions {
  std::string url;
  WebMethod method = WebMethod::Get;
  WebFields headers;
  std::string body;  // Of a POST.

  double timeoutSeconds = 0;   // For the whole request; 0 is none.
  double silenceSeconds = 60;  // A connection that delivers no byte for this long has failed.

  // When set, the body of a successful reply is streamed into this file, which it replaces. The
  // file is not touched before such a reply has begun.
  std::string file;

  // Asks for the bytes from this offset on, which must be the length of `file`. A 206 reply that
  // starts there is appended. Any other success is the whole resource and replaces the file.
  std::optional<std::uint64_t> resumeAt;

  // Ends the transfer after exactly this many bytes, unless the server has ignored a `resumeAt`
  // past 0 and so could not deliver the rest later.
  std::optional<std::uint64_t> byteLimit;
};

enum class WebResult {
  Success,
  ConnectionError,      // No complete reply: unreachable, timed out, broken off or aborted.
  ProtocolError,        // An HTTP error status.
  DataProcessingError,  // The body could not be stored, or starts at the wrong offset.
};

std::string_view NameOf(WebResult result);

struct WebReply {
  WebResult result = WebResult::ConnectionError;
  std::string error;  // Empty on success.
  int status = 0;
  WebFields headers;
  std::string body;           // Empty when it went to a file.
  bool cut = false;           // A success that `byteLimit` ended.
  bool rangeRefused = false;  // A 416, or a 206 that does not start at `resumeAt`.

  bool ok() const { return result == WebResult::Success; }

  // The empty text for a header that is absent. Names ignore case.
  std::string_view Header(std::string_view name) const;
  std::optional<std::uint64_t> contentLength() const;

  // The length of the whole resource as this reply states it: the total of a 206's or a 416's
  // "Content-Range", or another success's "Content-Length". None where it states none: a total
  // of "*", no such header, or an error status.
  std::optional<std::uint64_t> resourceLength() const;
};

class WebTransfer;

// A request under way. It is sent on construction and aborted on destruction.
class WebRequest {
 public:
  explicit WebRequest(WebOptions options);
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest();

  bool done() const;

  // Bytes of the body so far, and their share of its announced length (0 while that is unknown).
  std::uint64_t bytesReceived() const;
  float progress() const;

  // `WebReply::resourceLength` of the reply, once its headers have arrived.
  std::optional<std::uint64_t> resourceLength() const;

  // The bytes of `file` that precede the received ones: `resumeAt`, or 0 once it is replaced.
  std::uint64_t bytesKept() const;

  // Ends the request as a connection error. Nothing is written to the file after the call.
  void Abort();

  // Blocks until the request is done, and hands its reply over.
  WebReply TakeReply();

 private:
  std::shared_ptr<WebTransfer> transfer_;
};

// Each of these ends with the reply, whether it is a success or not.
Task<WebReply> WebSend(WebOptions options);
Task<WebReply> WebGet(std::string url, double timeoutSeconds = 0);
Task<WebReply> WebHead(std::string url);
Task<WebReply> WebPost(std::string url, std::string contentType, std::string body);
Task<WebReply> WebPostForm(std::string url, const WebFields& fields);

bool IsHttpUrl(std::string_view url);

// How many requests have been sent and are not done yet, in the whole process.
std::size_t WebRequestsUnderWay();

}  // namespace engine

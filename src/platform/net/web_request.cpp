/*
 * Offers web requests to frame tasks on top of WebTransfer, which does the work on the transfer
 * thread. A WebRequest shares its transfer with that thread, so it can be destroyed without
 * waiting for it. The helper functions fill in WebOptions and end in WebSend, which checks once a
 * frame whether the request is done. WebReply reads lengths out of the reply's headers.
 */
#include "platform/net/web_request.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/base/text.h"
#include "platform/net/transfer_thread.h"
#include "platform/net/web_transfer.h"

namespace engine {
namespace {

std::optional<std::uint64_t> ParseLength(std::string_view text) {
  const std::optional<std::int64_t> length = ParseInt64(text);
  // An empty optional compares as less than 0, so text that is no number and negative numbers both
  // give none.
  return length >= 0 ? length : std::nullopt;
}

// Escapes byte by byte, so "a b&c" becomes "a%20b%26c" and a UTF-8 letter of two bytes becomes two
// escapes. The range check keeps the locale from counting bytes above 127 as letters.
std::string EscapeForForm(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    const bool plain =
        (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_' || byte == '.';
    escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace

std::string_view NameOf(WebResult result) {
  switch (result) {
    case WebResult::Success:
      return "Success";
    case WebResult::ConnectionError:
      return "ConnectionError";
    case WebResult::ProtocolError:
      return "ProtocolError";
    case WebResult::DataProcessingError:
      return "DataProcessingError";
  }
  return {};
}

// The first of several equal names wins. The view points into `headers` and is good only while
// they stay unchanged.
std::string_view WebReply::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (ToLower(key) == ToLower(name)) return value;
  return {};
}

std::optional<std::uint64_t> WebReply::contentLength() const {
  return ParseLength(Header("Content-Length"));
}

std::optional<std::uint64_t> WebReply::resourceLength() const {
  // Comes before the test for success: a 416 is an error that still states the total, and the
  // Content-Length of a 206 covers only the part sent.
  if (status == kPartialContent || status == kRangeNotSatisfiable) {
    // "bytes FIRST-LAST/TOTAL", or "bytes */TOTAL" for a refused range.
    const std::string_view range = Header("Content-Range");
    const std::size_t slash = range.rfind('/');
    if (!ToLower(range).starts_with("bytes ") || slash == std::string_view::npos) return {};
    // "bytes 0-99/1234" gives 1234, and a total of "*" is no number and gives none.
    return ParseLength(range.substr(slash + 1));
  }
  return IsSuccessStatus(status) ? contentLength() : std::nullopt;
}

WebRequest::WebRequest(WebOptions options)
    : transfer_(std::make_shared<WebTransfer>(std::move(options))) {
  TransferThread::Instance().Start(transfer_);
}

WebRequest::~WebRequest() { Abort(); }

bool WebRequest::done() const { return transfer_->done(); }
std::uint64_t WebRequest::bytesReceived() const { return transfer_->bytesReceived(); }
float WebRequest::progress() const { return transfer_->progress(); }
std::optional<std::uint64_t> WebRequest::resourceLength() const {
  return transfer_->resourceLength();
}
std::uint64_t WebRequest::bytesKept() const { return transfer_->bytesKept(); }
void WebRequest::Abort() { transfer_->Fail("Request aborted"); }
WebReply WebRequest::TakeReply() { return transfer_->TakeReply(); }

Task<WebReply> WebSend(WebOptions options) {
  // Lives in the coroutine, so destroying the coroutine while it waits aborts the request.
  WebRequest request(std::move(options));
  // Never less than a frame, so that a loop which retries a failing request cannot hang the game.
  do {
    co_await NextFrame();
  } while (!request.done());
  co_return request.TakeReply();
}

Task<WebReply> WebGet(std::string url, double timeoutSeconds) {
  return WebSend({.url = std::move(url), .timeoutSeconds = timeoutSeconds});
}

// Sets no limit for the whole request, but the default `silenceSeconds` still applies.
Task<WebReply> WebHead(std::string url) {
  return WebSend({.url = std::move(url), .method = WebMethod::Head});
}

Task<WebReply> WebPost(std::string url, std::string contentType, std::string body) {
  return WebSend({.url = std::move(url),
                  .method = WebMethod::Post,
                  .headers = {{"Content-Type", std::move(contentType)}},
                  .body = std::move(body)});
}

// Not a coroutine itself: the body is complete before it returns, so `fields` may be a temporary.
// The fields a = "1" and b = "x y" give "a=1&b=x%20y".
Task<WebReply> WebPostForm(std::string url, const WebFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields)
    body +=
        fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeForForm(name), EscapeForForm(value));
  return WebPost(std::move(url), "application/x-www-form-urlencoded", std::move(body));
}

// Looks at the scheme only, in either case; the rest of the address is not checked.
bool IsHttpUrl(std::string_view url) {
  const std::string lowerCase = ToLower(url);
  return lowerCase.starts_with("http://") || lowerCase.starts_with("https://");
}

}  // namespace engine

/*
 * Carries out one HTTP or HTTPS request on a libcurl easy handle and gathers the reply, with the
 * body of a successful one going to memory or to a file. The constructor sets up the handle; curl
 * then passes header lines and body bytes through Deliver, and Complete takes curl's final code.
 * BeginBody runs once per transfer, at the first body bytes or, without any, in Complete. Finish
 * settles the result, and whatever comes after that is ignored. The reply is guarded by mutex_,
 * while done_ wakes whoever waits in TakeReply.
 */
#include "platform/net/web_transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 16;
constexpr long kReceiveBufferBytes = 256 * 1024;
constexpr double kLongestTimeoutSeconds = 1e6;

std::atomic<std::size_t> transfersUnderWay = 0;

// A proxy cannot reach this machine's loopback.
std::string HostsWithoutProxy() {
  // This option replaces curl's own reading of the variable, so the user's list has to be carried
  // over. A lone "*" is passed on as it is, since curl takes it as a wildcard only when it is the
  // whole value.
  const char* configured = std::getenv("no_proxy");
  if (!configured) configured = std::getenv("NO_PROXY");
  const std::string_view hosts = configured ? configured : "";
  return hosts == "*" ? "*" : fmt::format("localhost,127.0.0.1,{}", hosts);
}

}  // namespace

WebTransfer::WebTransfer(WebOptions options)
    : options_(std::move(options)),
      handle_(curl_easy_init()),
      bytesKept_(options_.resumeAt.value_or(0)) {
  if (!handle_) throw Error("{}: cannot create the request", options_.url);
  ConfigureConnection();
  ConfigureMessage();
  // Comes last, so a constructor that throws leaves the count alone. Finish takes it back.
  ++transfersUnderWay;
}

void WebTransfer::ConfigureConnection() {
  CURL* curl = handle();
  curl_easy_setopt(curl, CURLOPT_URL, options_.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  // Zero means no time limit to curl. The upper bound gives 1e9 milliseconds, which still fits a
  // 32-bit long.
  const double timeout = std::clamp(options_.timeoutSeconds, 0.0, kLongestTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  if (const char* trusted = std::getenv("SSL_CERT_FILE"))
    curl_easy_setopt(curl, CURLOPT_CAINFO, trusted);
}

void WebTransfer::ConfigureMessage() {
  CURL* curl = handle();
  if (options_.method == WebMethod::Head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  if (options_.method == WebMethod::Post) {
    // Curl does not copy the body, so options_.body must stay unchanged until the transfer is
    // over. The explicit size lets it contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(options_.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options_.body.data());
  }

  const auto addHeader = [&](const std::string& line) {
    if (line.find_first_of("\r\n") != std::string::npos)
      throw Error("{}: a request header holds a line break", options_.url);
    // The append returns the list's head, usually the same pointer, so ownership is released
    // first; otherwise reset would free the list that it is given.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  };
  for (const auto& [name, value] : options_.headers) addHeader(name + ": " + value);
  if (options_.resumeAt) addHeader(fmt::format("Range: bytes={}-", *options_.resumeAt));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());

  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Deliver<&WebTransfer::ReceiveHeader>);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Deliver<&WebTransfer::ReceiveBody>);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
}

float WebTransfer::progress() const {
  const std::uint64_t announced = bytesAnnounced_;
  if (announced == 0) return 0;
  return std::min(1.0f, static_cast<float>(bytesReceived_) / static_cast<float>(announced));
}

std::optional<std::uint64_t> WebTransfer::resourceLength() const {
  const std::int64_t length = resourceLength_;
  return length >= 0 ? std::optional<std::uint64_t>(length) : std::nullopt;
}

void WebTransfer::Fail(std::string error) {
  const std::lock_guard lock(mutex_);
  if (!done_) Finish(WebResult::ConnectionError, std::move(error));
}

WebReply WebTransfer::TakeReply() {
  // Waits before locking: Finish runs with the mutex held, so waiting under the lock would block
  // it for good. The reply is moved out, so it can be taken only once.
  done_.wait(false);
  const std::lock_guard lock(mutex_);
  return std::move(reply_);
}

void WebTransfer::FailIfSilent() {
  const std::chrono::duration<double> silence = RealClock::now() - lastByteTime_;
  if (silence.count() > options_.silenceSeconds)
    Fail(fmt::format("Nothing was received for {} seconds", options_.silenceSeconds));
}

void WebTransfer::Complete(CURLcode code) {
  const std::lock_guard lock(mutex_);
  if (done_) return;
  if (code != CURLE_OK) {
    Finish(WebResult::ConnectionError, curl_easy_strerror(code));
  } else if (bodyBegun_ || BeginBody()) {
    if (IsSuccessStatus(reply_.status))
      Finish(WebResult::Success);
    else
      Finish(WebResult::ProtocolError, statusLine_);
  }
}

template <bool (WebTransfer::*Receive)(std::string_view)>
std::size_t WebTransfer::Deliver(char* bytes, std::size_t, std::size_t count, void* transfer) {
  WebTransfer& self = *static_cast<WebTransfer*>(transfer);
  self.lastByteTime_ = RealClock::now();
  const std::lock_guard lock(self.mutex_);
  // Any return value other than count makes curl stop the transfer.
  return !self.done_ && (self.*Receive)({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
}

bool WebTransfer::ReceiveHeader(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    // After a redirect the headers start again, and only the last reply's count.
    statusLine_ = Trim(line);
    reply_.headers.clear();
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    reply_.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
  return true;
}

// Decides from the status and the headers where the body goes.
bool WebTransfer::BeginBody() {
  bodyBegun_ = true;
  long status = 0;
  curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
  reply_.status = static_cast<int>(status);
  reply_.rangeRefused = status == kRangeNotSatisfiable;
  if (const std::optional<std::uint64_t> length = reply_.resourceLength())
    resourceLength_ = static_cast<std::int64_t>(*length);  // Parsed from a signed number.
  if (!IsSuccessStatus(reply_.status)) return true;

  const bool partial = status == kPartialContent;
  const std::string_view range = reply_.Header("Content-Range");
  // The dash matters: with 500 bytes kept, "bytes 500-" must match but "bytes 5000-" must not.
  if (partial && !ToLower(range).starts_with(fmt::format("bytes {}-", bytesKept_.load()))) {
    reply_.rangeRefused = true;
    return Finish(WebResult::DataProcessingError, fmt::format("Unexpected range \"{}\"", range));
  }
  // A whole reply to a resume past 0 says that the server cannot resume, so a cut would make it
  // start from 0 again. From 0, a whole reply is the range that was asked for.
  const bool fromTheStart = bytesKept_ == 0;
  if (!partial) bytesKept_ = 0;
  if (partial || fromTheStart) byteLimit_ = options_.byteLimit;
  bytesAnnounced_ = reply_.contentLength().value_or(0);

  if (options_.file.empty()) return true;
  // Appends to the bytes kept from before; a whole reply has set bytesKept_ to 0 and so overwrites
  // the file.
  file_.reset(std::fopen(options_.file.c_str(), bytesKept_ > 0 ? "abe" : "wbe"));
  if (!file_) return FailToStore();
  // Unbuffered, so a full disk shows as a short fwrite in ReceiveBody and not first at the close.
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
  return true;
}

bool WebTransfer::ReceiveBody(std::string_view bytes) {
  if (!bodyBegun_ && !BeginBody()) return false;
  if (!IsSuccessStatus(reply_.status)) {
    // With a file as the target, the body of an error reply is dropped, so it never mixes with
    // stored data.
    if (options_.file.empty()) reply_.body += bytes;
    return true;
  }

  // Cannot go below zero, as earlier pieces were trimmed too. With a limit of 1000 and 900
  // received, a piece of 300 shrinks to 100.
  if (byteLimit_) bytes = bytes.substr(0, *byteLimit_ - bytesReceived_);
  if (!file_)
    reply_.body += bytes;
  else if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
    return FailToStore();
  bytesReceived_ += bytes.size();

  // Reaching the limit exactly at the announced end is no cut. A cut counts as success, yet
  // returns false to stop curl.
  reply_.cut = bytesReceived_ == byteLimit_ && bytesReceived_ != bytesAnnounced_;
  return !reply_.cut || Finish(WebResult::Success);
}

bool WebTransfer::FailToStore() {
  // Read first, because closing the file in Finish may change errno.
  const std::string reason = std::generic_category().message(errno);
  return Finish(WebResult::DataProcessingError,
                fmt::format("{}: cannot write: {}", options_.file, reason));
}

// The caller holds mutex_ and has seen that done_ is unset. The file is closed and the reply
// filled before done_ wakes the waiters. Always returns false, so that a receiving method can end
// the transfer by returning this call.
bool WebTransfer::Finish(WebResult result, std::string error) {
  file_.reset();
  reply_.result = result;
  reply_.error = std::move(error);
  if (!done_.exchange(true)) --transfersUnderWay;
  done_.notify_all();
  return false;
}

std::size_t WebRequestsUnderWay() { return transfersUnderWay; }

}  // namespace engine

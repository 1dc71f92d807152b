// Private to this folder: one request as libcurl carries it, shared between its `WebRequest` on
// the main thread and the transfer thread.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>

#include "platform/net/web_request.h"

namespace engine {

inline bool IsSuccessStatus(int status) { return status >= 200 && status < 300; }

class WebTransfer {
 public:
  explicit WebTransfer(WebOptions options);

  // For any thread.
  bool done() const { return done_; }
  std::uint64_t bytesReceived() const { return bytesReceived_; }
  std::uint64_t bytesKept() const { return bytesKept_; }
  std::optional<std::uint64_t> resourceLength() const;
  float progress() const;
  void Fail(std::string error);
  WebReply TakeReply();

  // For the transfer thread.
  CURL* handle() const { return handle_.get(); }
  void FailIfSilent();
  void Complete(CURLcode code);

 private:
  using RealClock = std::chrono::steady_clock;

  template <auto Release>
  struct Releaser {
    void operator()(auto* object) const { Release(object); }
  };
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void ConfigureConnection();
  void ConfigureMessage();

  template <bool (WebTransfer::*Receive)(std::string_view)>
  static std::size_t Deliver(char* bytes, std::size_t, std::size_t count, void* transfer);

  // These run under `mutex_`. They return whether the transfer goes on.
  bool ReceiveHeader(std::string_view line);
  bool ReceiveBody(std::string_view bytes);
  bool BeginBody();
  bool FailToStore();
  bool Finish(WebResult result, std::string error = {});

  const WebOptions options_;
  std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers_;
  std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> handle_;
  RealClock::time_point lastByteTime_ = RealClock::now();

  std::atomic<bool> done_ = false;
  std::atomic<std::uint64_t> bytesReceived_ = 0;
  std::atomic<std::uint64_t> bytesAnnounced_ = 0;
  std::atomic<std::uint64_t> bytesKept_;
  std::atomic<std::int64_t> resourceLength_ = -1;  // -1 while unknown.

  std::mutex mutex_;  // Guards the rest.
  WebReply reply_;
  std::string statusLine_;
  bool bodyBegun_ = false;
  std::optional<std::uint64_t> byteLimit_;
  std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace engine

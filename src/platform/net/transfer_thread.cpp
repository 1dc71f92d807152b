/*
 * Drives all transfers through one libcurl multi handle on a background thread. Start queues a
 * transfer under the mutex and wakes the thread, which moves it to `running_`, lets libcurl work,
 * reports results and drops what is done. `running_` belongs to that thread alone until the
 * destructor has joined it.
 */
#include "platform/net/transfer_thread.h"

#include <signal.h>

#include "platform/base/error.h"

namespace engine {
namespace {

// How soon an aborted or silent transfer gives its connection up.
constexpr int kBusyPollMilliseconds = 50;
// Can be long because Start and the destructor both wake the poll.
constexpr int kIdlePollMilliseconds = 60'000;

}  // namespace

TransferThread& TransferThread::Instance() {
  static TransferThread instance;
  return instance;
}

TransferThread::TransferThread() {
  // The thread starts last, when `multi_` is known to be valid.
  if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
  if (!multi_) throw Error("web requests are unavailable: libcurl did not start");
  thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

TransferThread::~TransferThread() {
  thread_.request_stop();
  curl_multi_wakeup(multi_);
  // Joined by hand, since the lines below use `running_` and `multi_`, which the thread must no
  // longer touch.
  thread_.join();
  for (const auto& transfer : running_) transfer->Fail("The application is quitting");
  DropDoneTransfers();
  curl_multi_cleanup(multi_);
}

void TransferThread::Start(std::shared_ptr<WebTransfer> transfer) {
  const std::lock_guard lock(mutex_);
  new_.push_back(std::move(transfer));
  // curl_multi_wakeup may be called from any thread. A wake-up that arrives before the poll makes
  // the next poll return at once, so it is not lost.
  curl_multi_wakeup(multi_);
}

void TransferThread::Run(const std::stop_token& stop) {
  // Writing to a TLS connection that the server has closed must not end the process.
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  // The signal mask belongs to this thread; other threads keep theirs.
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

  while (!stop.stop_requested()) {
    AdmitNewTransfers();
    int active = 0;
    curl_multi_perform(multi_, &active);
    CompleteEndedTransfers();
    for (const auto& transfer : running_) transfer->FailIfSilent();
    DropDoneTransfers();
    const int wait = running_.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds;
    curl_multi_poll(multi_, nullptr, 0, wait, nullptr);
  }
}

void TransferThread::AdmitNewTransfers() {
  const std::lock_guard lock(mutex_);
  for (auto& transfer : std::exchange(new_, {})) {
    const CURLMcode code = curl_multi_add_handle(multi_, transfer->handle());
    if (code == CURLM_OK)
      running_.push_back(std::move(transfer));
    else
      transfer->Fail(curl_multi_strerror(code));
  }
}

// Leaves the handles attached, because removing one would invalidate the message being read.
void TransferThread::CompleteEndedTransfers() {
  int remaining = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining))
    for (const auto& transfer : running_)
      if (transfer->handle() == message->easy_handle) transfer->Complete(message->data.result);
}

void TransferThread::DropDoneTransfers() {
  std::erase_if(running_, [this](const auto& transfer) {
    if (!transfer->done()) return false;
    // Detached while `running_` still holds the transfer, so the handle cannot go away first.
    curl_multi_remove_handle(multi_, transfer->handle());
    return true;
  });
}

}  // namespace engine

// Private to this folder: the one thread that moves the bytes of every web request.
#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/web_transfer.h"

namespace engine {

class TransferThread {
 public:
  static TransferThread& Instance();

  // Carries `transfer` until it is done, whichever thread ends it.
  void Start(std::shared_ptr<WebTransfer> transfer);

 private:
  TransferThread();
  ~TransferThread();

  void Run(const std::stop_token& stop);
  void AdmitNewTransfers();
  void CompleteEndedTransfers();
  void DropDoneTransfers();

  CURLM* multi_ = nullptr;
  std::vector<std::shared_ptr<WebTransfer>> running_;

  std::mutex mutex_;
  std::vector<std::shared_ptr<WebTransfer>> new_;

  std::jthread thread_;
};

}  // namespace engine

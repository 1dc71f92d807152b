#include "platform/base/main_thread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace engine::MainThread {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

// Never destroyed: a worker may still post while the process ends.
Queue& Posted() {
  static Queue& queue = *new Queue;
  return queue;
}

std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(Posted().mutex);
  return std::exchange(Posted().work, {});
}

}  // namespace

bool IsCurrent() { return std::this_thread::get_id() == kMainThread; }

void Post(std::function<void()> work) {
  const std::scoped_lock lock(Posted().mutex);
  Posted().work.push_back(std::move(work));
}

void RunPosted() {
  for (const auto& work : TakePosted()) Guarded(work);
}

void DropPosted() { TakePosted(); }

}  // namespace engine::MainThread

// An event with any number of handlers. Each is tied to an owner and ends with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/object.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  void Connect(const Object& owner, Handler handler) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->owner; });
    slots_.push_back(std::make_shared<Slot>(Slot{owner, std::move(handler)}));
  }

  // Makes `handler` the owner's only one, for code that binds each time it is enabled.
  void Set(const Object& owner, Handler handler) {
    Disconnect(owner);
    if (handler) Connect(owner, std::move(handler));
  }

  void Disconnect(const Object& owner) {
    for (const auto& slot : slots_) {
      if (slot->owner == &owner) slot->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& slot : slots_) slot->owner = nullptr;
    slots_.clear();
  }

  bool empty() const {
    for (const auto& slot : slots_) {
      if (slot->owner) return false;
    }
    return true;
  }

  // Calls the handlers in the order they were connected. They may connect, disconnect or destroy
  // anything; an exception is logged and ends that handler alone.
  void Emit(Args... args) const {
    const auto slots = slots_;
    for (const auto& slot : slots) {
      if (slot->owner) Guarded([&] { slot->handler(args...); });
    }
  }

 private:
  struct Slot {
    Handle<const Object> owner;
    Handler handler;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine

// The base of plain classes that exist once per process. T keeps its constructor private and
// befriends Singleton<T>.
#pragma once

#include <atomic>
#include <mutex>

#include "framework/type_name.h"
#include "platform/base/error.h"

template <class T>
class Singleton {
 public:
  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // Created on first use, from any thread; it lives for the rest of the process.
  static T& Instance() {
    if (T* instance = mInstance) return *instance;
    const std::scoped_lock lock(syslock);
    if (!mInstance) {
      if (std::is_default_constructible_v<T>) {
        throw engine::Error("{} has at least Constructors",
                            QuillFramework::SimpleTypeName(typeid(T)));
      }
      mInstance = new T();
    }
    return *mInstance;
  }

 private:
  static inline std::atomic<T*> mInstance = nullptr;
  static inline std::mutex syslock;
};

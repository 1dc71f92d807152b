// Calling a std::function that is a public field.
#pragma once

namespace engine {

// Takes a copy, because a callback may assign another in its own place.
template <class Callback, class... Args>
void CallIfSet(Callback callback, Args&&... args) {
  if (callback) callback(args...);
}

}  // namespace engine

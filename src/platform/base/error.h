// The exception of the whole program. Its message says what failed, where and why.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

// Runs `work`; an error that leaves it gets "place: " in front of its message.
template <class Work>
decltype(auto) InPlace(std::string_view place, Work&& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw Error("{}: {}", place, error.what());
  }
}

}  // namespace engine

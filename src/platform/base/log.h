// The log: plain lines and warnings go to standard output, errors to standard error, a line at a
// time. Safe to use from any thread.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Plain, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

// Hands every line to `listener` as well; an empty function removes it. It must not log.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

// A text without arguments is written as it stands, braces included.
inline void Log(std::string_view line) { WriteLog(LogLevel::Plain, line); }
inline void LogWarning(std::string_view line) { WriteLog(LogLevel::Warning, line); }
inline void LogError(std::string_view line) { WriteLog(LogLevel::Error, line); }

template <class First, class... Rest>
void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  Log(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void LogWarning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  LogWarning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void LogError(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  LogError(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

// Runs a handler at an edge of the program: an exception is logged and ends that handler alone.
template <class Handler>
void Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}

}  // namespace engine

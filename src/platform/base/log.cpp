#include "platform/base/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::function<void(LogLevel, std::string_view)> listener;
};

// Never destroyed: other static objects and late threads may still log while the process ends.
LogState& State() {
  static LogState& state = *new LogState;
  return state;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  std::FILE* stream = level == LogLevel::Error ? stderr : stdout;
  const std::string text = fmt::format("{}\n", line);
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
  if (state.listener) state.listener(level, line);
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  const std::scoped_lock lock(State().mutex);
  State().listener = std::move(listener);
}

}  // namespace engine

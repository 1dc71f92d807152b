#include "platform/system/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/main_thread.h"

namespace engine {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  int number() const { return number_; }
  void Close() {
    if (number_ >= 0) close(number_);
    number_ = -1;
  }

 private:
  int number_;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Ours, with `changes` in place of the variables of the same names.
std::vector<std::string> EnvironmentWith(const Environment& changes) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    const std::string_view name = entry.substr(0, entry.find('='));
    if (std::none_of(changes.begin(), changes.end(),
                     [&](const auto& change) { return change.first == name; }))
      variables.emplace_back(entry);
  }
  for (const auto& [name, value] : changes) variables.push_back(name + "=" + value);
  return variables;
}

std::vector<char*> NullTerminated(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

pid_t Spawn(const std::vector<std::string>& arguments, int standardOutput,
            int standardError = STDERR_FILENO, const Environment& changes = {}) {
  if (arguments.empty()) throw Error("cannot start a program without a name");
  std::vector<char*> argv = NullTerminated(arguments);
  const std::vector<std::string> variables = EnvironmentWith(changes);
  std::vector<char*> envp = NullTerminated(variables);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, standardOutput, STDOUT_FILENO);
  if (standardError != STDERR_FILENO)
    posix_spawn_file_actions_adddup2(&actions, standardError, STDERR_FILENO);
  // A program that outlives us must not keep our sockets open.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure) {
    throw SystemError(fmt::format("cannot start {}: {}", arguments[0], std::strerror(failure)),
                      arguments[0], "start", failure);
  }
  return child;
}

std::string ReadToEnd(int descriptor) {
  std::string text;
  char buffer[4096];
  while (true) {
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count > 0) {
      text.append(buffer, count);
    } else if (count == 0 || errno != EINTR) {
      return text;
    }
  }
}

void MakePipe(int (&ends)[2]) {
  if (pipe2(ends, O_CLOEXEC) == 0) return;
  const int failure = errno;
  throw SystemError(fmt::format("cannot make a pipe: {}", std::strerror(failure)), "",
                    "make a pipe", failure);
}

int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& arguments, const RunOptions& options) {
  int ends[2];
  MakePipe(ends);
  Descriptor reading(ends[0]), writing(ends[1]);
  int errorEnds[2] = {-1, STDERR_FILENO};
  if (options.keepErrors) MakePipe(errorEnds);
  Descriptor readingErrors(errorEnds[0]), writingErrors(options.keepErrors ? errorEnds[1] : -1);
  const pid_t child = Spawn(arguments, writing.number(), errorEnds[1], options.environment);
  writing.Close();
  writingErrors.Close();
  ProcessResult result;
  // Both at once: a program that fills one pipe while we wait on the other would never end.
  std::thread errors;
  if (options.keepErrors)
    errors = std::thread([&] { result.errors = ReadToEnd(readingErrors.number()); });
  result.output = ReadToEnd(reading.number());
  if (errors.joinable()) errors.join();
  result.exitCode = WaitFor(child);
  return result;
}

void StartProcess(const std::vector<std::string>& arguments) {
  // Someone has to collect the exit status, or the ended program stays in the process table.
  std::thread(WaitFor, Spawn(arguments, STDOUT_FILENO)).detach();
}

void StartProcess(const std::vector<std::string>& arguments,
                  std::function<void(const EndedProcess&)> onEnd) {
  int ends[2];
  MakePipe(ends);
  auto reading = std::make_shared<Descriptor>(ends[0]);
  Descriptor writing(ends[1]);
  const pid_t child = Spawn(arguments, STDOUT_FILENO, writing.number());
  writing.Close();
  std::thread([child, reading, onEnd = std::move(onEnd)] {
    EndedProcess result{.errors = ReadToEnd(reading->number())};
    result.exitCode = WaitFor(child);
    MainThread::Post([onEnd, result] { onEnd(result); });
  }).detach();
}

}  // namespace engine

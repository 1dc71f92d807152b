#include "platform/system/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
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

pid_t Spawn(const std::vector<std::string>& arguments, int standardOutput,
            int standardError = STDERR_FILENO) {
  if (arguments.empty()) throw Error("cannot start a program without a name");
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, standardOutput, STDOUT_FILENO);
  if (standardError != STDERR_FILENO)
    posix_spawn_file_actions_adddup2(&actions, standardError, STDERR_FILENO);
  // A program that outlives us must not keep our sockets open.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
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

ProcessResult RunProcess(const std::vector<std::string>& arguments) {
  int ends[2];
  MakePipe(ends);
  Descriptor reading(ends[0]), writing(ends[1]);
  const pid_t child = Spawn(arguments, writing.number());
  writing.Close();
  std::string output = ReadToEnd(reading.number());
  return {WaitFor(child), std::move(output)};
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

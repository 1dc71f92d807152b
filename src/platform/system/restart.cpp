#include "platform/system/restart.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/base/application.h"
#include "platform/base/files.h"

namespace engine {
namespace {

class HeldQuitSignals {
 public:
  HeldQuitSignals() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGTERM);
    sigaddset(&held, SIGINT);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~HeldQuitSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

}  // namespace

void RestartProcess() {
  const HeldQuitSignals held;
  if (Application::quitRequested()) return;

  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::vector<char*> arguments;
  arguments.reserve(Application::commandLine.size() + 1);
  for (std::string& argument : Application::commandLine) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  std::fflush(nullptr);
  // Libraries leave sockets and devices open that the new process must not inherit.
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  execv(program.c_str(), arguments.data());
  throw FileError(program, "restart", errno);
}

}  // namespace engine

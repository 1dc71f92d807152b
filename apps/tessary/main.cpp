#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "apps/tessary/options.h"
#include "framework/android/desktop_activity.h"
#include "framework/settings.h"
#include "platform/assets/built_in_resources.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/gfx/device.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene.h"
#include "platform/system/restart.h"
#include "platform/system/window.h"

using namespace engine;

namespace {

constexpr int kExitBadUsage = 2;
constexpr std::chrono::microseconds kShortestFrame(1'000'000 / 60);

// A restart leaves these two blocked, so that one which arrives meanwhile is not fatal.
void QuitOnSignals() {
  sigset_t handled;
  sigemptyset(&handled);
  for (const int signal : {SIGTERM, SIGINT}) {
    std::signal(signal, [](int) { Application::Quit(); });
    sigaddset(&handled, signal);
  }
  pthread_sigmask(SIG_UNBLOCK, &handled, nullptr);
}

// What the options alone could not judge, without changing anything.
void ReadSettingsAndCheckScene(const Options& options) {
  Settings& settings = Settings::Current();
  settings.ReadFile(InstallFolder() + "/sample/settings.json");
  if (!options.settings.empty()) settings.ReadFile(options.settings);
  if (!Scene::Exists(options.scene))
    throw Error("--scene: there is no scene \"{}\"", options.scene);
}

void Configure(const Options& options) {
  Settings& settings = Settings::Current();
  settings.ApplyToApplication();
  CreateFolder(options.data);
  Application::platform = options.platform;
  Application::identifier = "com.tessary.kelo";
  Application::persistentFolder = std::filesystem::canonical(options.data);
  Application::programDataFolder = InstallFolder() + "/sample/data";
  Application::packagePath = std::filesystem::absolute(options.package);
  JavaBridge::Install(std::make_unique<DesktopJava>(
      QuillFramework::DesktopActivityMethods(settings.channel.Dump()), RestartProcess));
}

void RunFrames(const Options& options) {
  while (!Application::quitRequested() && Clock::frameCount() != options.frames) {
    const auto start = std::chrono::steady_clock::now();
    Loop::RunFrame();
    std::this_thread::sleep_until(start + kShortestFrame);
  }
}

// Headless, nothing else shows that the program runs, when it will end, or what it draws.
std::string HeadlessNotice(const Options& options) {
  const std::string ending = options.frames ? fmt::format("for {} frame{}", *options.frames,
                                                          *options.frames == 1 ? "" : "s")
                                            : "until Ctrl-C";
  if (!options.screenshot.empty()) {
    return fmt::format(
        "There is no display; running headless {}, then writing the last frame to {}.", ending,
        options.screenshot);
  }
  return fmt::format(
      "There is no display; running headless {}. To see what it draws, run it with {}--screenshot "
      "FILE.",
      ending, options.frames ? "" : "--frames N ");
}

void OpenWindow(const Options& options) {
  const bool headless = options.headless || !Window::DisplayExists();
  if (headless && !options.headless) Log(HeadlessNotice(options));
  Window::SetSize(options.size.width, options.size.height);
  Window::Open({.headless = headless});
}

void Run(const Options& options) {
  OpenWindow(options);
  Scene::LoadNow(options.scene);
  RunFrames(options);
  if (!options.screenshot.empty()) WriteBytes(options.screenshot, Device::Screenshot().EncodePng());
}

}  // namespace

int main(int argc, char** argv) {
  QuitOnSignals();
  std::signal(SIGPIPE, SIG_IGN);
  Application::commandLine.assign(argv, argv + argc);

  std::optional<Options> options;
  try {
    options = ParseOptions(argc, argv);
    if (!options) return EXIT_SUCCESS;
    ReadSettingsAndCheckScene(*options);
    if (options->check) {
      CheckCreatable(options->data);  // made when the game starts
      return EXIT_SUCCESS;
    }
    Configure(*options);
  } catch (const std::exception& error) {
    LogError("tessary: {}", error.what());
    return kExitBadUsage;
  }

  int status = EXIT_FAILURE;
  Guarded([&] {
    Run(*options);
    status = EXIT_SUCCESS;
  });
  Loop::Shutdown();
  return status;
}

// The real boot scene at 60 frames a second, against the command-line tools doing the same work.

#include <malloc.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "bench/support/bench.h"
#include "framework/android/desktop_activity.h"
#include "framework/settings.h"
#include "host/main.h"
#include "host/update/hot_load_manager.h"
#include "host/update/release.h"
#include "platform/assets/built_in_resources.h"
#include "platform/assets/package_builder.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene.h"
#include "platform/system/process.h"
#include "platform/system/window.h"
#include "sample/server/game_server.h"

using namespace engine;
using QuillFramework::HotLoadManager;

namespace {

// 1,048,576 bytes.
constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::chrono::duration<double> kFrame(1.0 / 60);

// Asset packages are compressed already, so a patch's content hardly shrinks.
Bytes Noise(std::size_t size) {
  // Static, so that each call continues the sequence and no two files get the same content. The
  // default seed makes the content the same in each run.
  static std::minstd_rand random;
  Bytes bytes(size);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random() >> 8);
  return bytes;
}

Release ScreensOnly() {
  PackageBuilder screens;
  screens.AddFolder(InstallFolder() + "/assets", "mainProject");
  screens.Write(bench::TempPath("screens"), HotLoadManager::abResourcestName);
  // The version matches the one Boot gives the application, so the patches 1.0.1 and 1.0.2 are
  // newer than what is installed.
  Release release{"1.0.0"};
  release.AddFolder(bench::TempPath("screens"));
  return release;
}

void RunTool(const std::vector<std::string>& command) {
  if (RunProcess(command).exitCode != 0) throw Error("{} failed", command[0]);
}

// Flushes the file system that holds the temporary folder. Called before a measurement, it keeps
// earlier writes from slowing the tools down; called within it, it makes their time include
// reaching the disk.
void Sync() { RunTool({"sync", "--file-system", bench::TempPath("")}); }

// There is no time limit, so the condition has to come true at some point.
void PlayUntil(FunctionRef<bool()> condition) {
  while (!condition()) {
    const auto start = std::chrono::steady_clock::now();
    Loop::RunFrame();
    // Checked again before sleeping, so that the last frame adds no idle time to a measurement. A
    // frame that took longer than 1/60 s is followed by the next at once.
    if (!condition()) std::this_thread::sleep_until(start + kFrame);
  }
}

// Loads the boot scene and draws a first frame. The road then waits for `Main::PrepareGameJudge`.
void Boot(const sample::GameServer& server, std::function<void()> relaunch) {
  Application::platform = PlatformKind::Android;
  Application::version = "1.0.0";
  Application::packagePath = bench::TempPath("package.zip");
  Settings::Current().testPort = server.port();
  JavaMethods activity = QuillFramework::DesktopActivityMethods(R"({"UseLocalRes": 1})");
  // Replaces the desktop answer with an empty one, so that the road stops here and the caller can
  // choose when its measurement begins.
  activity["JudgePermission"] = [](const JavaArguments&) { return JavaValue(); };
  JavaBridge::Install(std::make_unique<DesktopJava>(activity, std::move(relaunch)));

  // Small, so that a software renderer's time does not drown what is being measured.
  Window::SetSize(180, 320);
  Window::Open({.headless = true});
  Scene::LoadNow("SampleScene");
  Loop::RunFrame();
}

// Reads the status word by word up to the label of the peak resident size, and then the number
// after it, which is in kilobytes. Without that label the result is 0.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

void ResetPeakMemory() {
  // Hands freed heap memory back first, because the reset below sets the peak to what is resident
  // at that moment.
  malloc_trim(0);
  // Writing 5 to this file resets the peak resident size on Linux. The temporary stream is flushed
  // and closed at the end of the statement.
  std::ofstream("/proc/self/clear_refs") << 5;
}

// One patch of a single 150 MB file, and one of fifty small ones.
void Publish200Megabytes(const std::string& patchFolder) {
  const Release packed = ScreensOnly();
  // Boot uses this same path as the application's package, so publishing has to come before it.
  packed.WriteApplicationPackage(bench::TempPath("package.zip"), "1.0.0");
  Release large{"1.0.1"};
  large.files["large"] = Noise(150 * kMegabyte);
  large.PublishPatch(packed, patchFolder);
  Release many{"1.0.2"};
  for (int i = 0; i < 50; ++i) many.files[fmt::format("many/{}", i)] = Noise(kMegabyte);
  many.PublishPatch(packed, patchFolder);
}

}  // namespace

BENCH(PatchOf200Megabytes) {
  Publish200Megabytes(bench::TempPath("patches"));
  const sample::GameServer server({.patchFolder = bench::TempPath("patches")});
  Sync();
  const double tools = bench::TimeOnce([&] {
    // The same two archives that the publishing wrote, fetched from the same server, so both sides
    // handle equal data.
    for (const std::string name : {"1.0.1.zip", "1.0.2.zip"}) {
      const std::string archive = bench::TempPath(name);
      RunTool(
          {"curl", "-sf", "--noproxy", "*", "-o", archive, server.Url("/tqpatches/tqor/" + name)});
      RunTool({"unzip", "-qo", archive, "-d", bench::TempPath("unzipped")});
    }
    Sync();
  });

  bool restarted = false;
  Boot(server, [&] { restarted = true; });
  Main::instance->PrepareGameJudge({});
  // What the game does up to this point counts neither towards its time nor towards its memory
  // growth.
  PlayUntil([] { return HotLoadManager::Instance().CurIdex > 0; });
  ResetPeakMemory();
  const double peakBefore = PeakMegabytes();

  // A frame that counts as 3 s takes the fixed wait out of the measurement.
  const double game = bench::TimeOnce([&] {
    const HotLoadManager& state = HotLoadManager::Instance();
    PlayUntil([&] { return state.CurSize == state.Size; });
    // Applied only when the sizes agree, so that the download itself runs at the normal clock
    // step.
    Clock::StepBy(3);
    PlayUntil([&] { return restarted; });
  });
  bench::AtMost("download and extraction / curl + unzip + sync", game / tools, 1.5);
  bench::AtMost("growth of peak memory, MB", PeakMegabytes() - peakBefore, 32);
}

BENCH(FirstRunCopyOf2000Files) {
  Release release = ScreensOnly();
  // File 47 becomes 7/47: 20 folders of 100 files with 4 KB each, about 8 MB in all.
  for (int i = 0; i < 2000; ++i) release.files[fmt::format("{}/{}", i % 20, i)] = Noise(4096);
  release.WriteApplicationPackage(bench::TempPath("package.zip"), "1.0.0");
  Sync();
  const double tools = bench::TimeOnce([] {
    RunTool({"unzip", "-q", bench::TempPath("package.zip"), "-d", bench::TempPath("unzipped")});
    Sync();
  });

  const sample::GameServer server;
  Boot(server, nullptr);
  // The road goes straight on to load the start screen, which is no part of the copy.
  const auto begun = std::chrono::steady_clock::now();
  std::chrono::duration<double> copy{0};
  SetLogListener([&](LogLevel, std::string_view line) {
    // Has to equal the line the game logs at the end of its copying, character for character, or
    // PlayUntil below never returns.
    if (line == "CopyFile_Android:复制终止文件结束")
      copy = std::chrono::steady_clock::now() - begun;
  });
  Main::instance->PrepareGameJudge({});
  PlayUntil([&] { return copy.count() > 0; });
  // The listener refers to locals of this function, so it is removed before they go.
  SetLogListener({});
  bench::AtMost("first-run copy / unzip + sync", copy.count() / tools, 3);
}

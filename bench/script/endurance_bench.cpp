// A long sitting of the sample game, in a tiny window.

#include <atomic>

#include "bench/script/process_use.h"
#include "bench/support/bench.h"
#include "framework/android/desktop_activity.h"
#include "framework/game_web_socket.h"
#include "framework/settings.h"
#include "host/main.h"
#include "platform/assets/built_in_resources.h"
#include "platform/base/application.h"
#include "platform/gfx/device.h"
#include "platform/pipeline/camera.h"
#include "platform/scene/loop.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/system/input.h"
#include "platform/system/window.h"
#include "platform/ui/toggle.h"
#include "sample/server/game_server.h"

using namespace engine;

namespace {

// Until then the caches and the collector's heap grow to their working sizes.
constexpr int kWarmUpFrames = 20'000;
// Also the limit on the wait in RunUntilConnected.
constexpr int kFrames = 20'000;
// StartSampleGame logs in with this token, and CountLine then looks for it in the log.
constexpr char kToken[] = "secret-login-token";

struct LogCounts {
  // Atomic, so that lines logged on different threads are all counted.
  std::atomic<int> secrets, errors, connects, walks;
};

// One line can raise several counters, but the secrets counter rises by one at most, even if the
// token and a signature both appear. An empty search text is found in every line, so the settings
// have to be read before this is used.
void CountLine(LogCounts& counts, LogLevel level, std::string_view line) {
  const auto has = [&](std::string_view text) { return line.find(text) != line.npos; };
  const Settings& settings = Settings::Current();
  counts.secrets += has(kToken) || has(settings.appSign_Test) || has(settings.appSign_Release);
  counts.errors += level == LogLevel::Error;
  counts.connects += has("websocket connect complete");
  counts.walks += has("SeekPath");
}

void RunUntilConnected() {
  const auto connected = [] {
    const auto& client = Main::instance->gameWebSocket;
    return client && client->isConnect;
  };
  // The client is looked up again before each frame, because it may not exist yet or may have been
  // replaced. After 20,000 frames without a connection the wait ends in an error.
  for (int frame = 0; !connected(); ++frame) {
    if (frame == kFrames) throw Error("the sample game did not connect");
    Loop::RunFrame();
  }
}

// In local-resource mode, and logged in.
void StartSampleGame(const sample::GameServer& server) {
  // The port, platform, package and Java bridge have to be in place before the scene is loaded and
  // its first frames run.
  Settings::Current().testPort = server.port();
  Application::platform = PlatformKind::Android;
  Application::packagePath = InstallFolder() + "/sample/tessary.zip";
  JavaBridge::Install(std::make_unique<DesktopJava>(
      QuillFramework::DesktopActivityMethods(R"({"UseLocalRes": 0})"), Application::Quit));
  Window::SetSize(36, 64);
  Window::Open({.headless = true});
  Scene::LoadNow("SampleScene");
  RunUntilConnected();

  const std::string account =
      fmt::format(R"({{"userId": "7", "Uid": "7", "token": "{}"}})", kToken);
  Main::instance->onTAMOSDKLoginSuccess(account);
  Main::instance->onSDKLoginSuccess(account);
  // Play uses gameWebSocket without a null check, so the connection must stand before it starts.
  RunUntilConnected();
}

// A picture reaches the GPU when it is first seen, and there is a mesh for each batch in view.
void ShowWholeMapOnce() {
  Camera& camera = Scene::Require("obj_mapCamera").RequireComponent<Camera>();
  // Widens the view for a single frame and keeps the old size to put back.
  const float size = std::exchange(camera.orthographicSize, 40);
  Loop::RunFrame();
  camera.orthographicSize = size;
}

// Every 2,000 frames the switches have been through all their combinations and are as they began.
void Play(int frames) {
  const std::vector toggles = Scene::Require("Hud").GetComponentsInTree<Toggle>();
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % 125 == 0) {
      for (std::size_t i = 0; i < toggles.size(); ++i) {
        // The toggles count in binary: the first flips at every step of 125 frames, the second at
        // every other step, the third at every fourth. Step 4 flips the first three, step 5 just
        // the first. In the 16 steps of 2,000 frames the fourth flips twice, which brings it back
        // to where it began.
        if (frame / 125 % (1 << i) == 0) toggles[i]->SetValue(!toggles[i]->value());
      }
      // In the 36 x 64 window this is a point with x from 3.6 to 32.4 and y from 19.2 to 44.8,
      // away from the edges.
      const Vec2 ground =
          Window::size() * Vec2(Random::Range(0.1F, 0.9F), Random::Range(0.3F, 0.7F));
      Input::Inject({.kind = InputEvent::Kind::PointerDown, .position = ground});
      Input::Inject({.kind = InputEvent::Kind::PointerUp, .position = ground});
    }
    // The game takes the connection for dead at its next heartbeat.
    Main::instance->gameWebSocket->netCutTime = frame % 1000 < 500 ? 0 : 60;
    Loop::RunFrame();
  }
}

BENCH(Endurance) {
  // Static, so that the listener can use it without a capture and it outlives this function, which
  // leaves the listener set.
  static LogCounts counts;
  Settings::Current().ReadFile(InstallFolder() + "/sample/settings.json");
  SetLogListener([](LogLevel level, std::string_view line) { CountLine(counts, level, line); });
  const sample::GameServer server;
  StartSampleGame(server);

  ShowWholeMapOnce();
  Play(kWarmUpFrames);
  // The growth figures start here, after the warm-up, whereas the log counters also cover the
  // start and the warm-up.
  const double megabytes = ResidentMegabytes();
  const double descriptors = OpenDescriptors();
  const std::int64_t glObjects = Device::stats().glObjectsAlive;
  Play(kFrames);

  bench::AtMost("MB of growth in 20,000 frames of the sample", ResidentMegabytes() - megabytes, 1);
  bench::AtMost("more GL objects", static_cast<double>(Device::stats().glObjectsAlive - glObjects),
                0);
  bench::AtMost("more file descriptors", OpenDescriptors() - descriptors, 0);
  bench::AtMost("log lines with a token or signature", counts.secrets, 0);
  bench::AtMost("errors logged", counts.errors, 0);
  // The two Play calls make 40,000 frames, with 40 stretches in which the connection is taken for
  // dead, so 20 is half of what they could bring.
  bench::AtLeast("connections made", counts.connects, 20);
  bench::AtLeast("walks", counts.walks, 100);
}

}  // namespace

#include "platform/audio_video/av_engine.h"

#include <utility>

#include "platform/audio_video/test_pattern_engine.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"

namespace engine {

class AvService {
 public:
  static void Poll() {
    for (const auto& done : std::exchange(destroyed, {})) Guarded(done);
    // Held, because a handler may destroy it.
    if (const auto polled = current) polled->Poll(Clock::deltaTime());
  }

  static inline std::shared_ptr<AvEngine> current;
  static inline std::vector<std::function<void()>> destroyed;
};

namespace {

const FrameSystem kAudioVideo(Phase::Events, AvService::Poll);
const FrameSystem kRelease(Phase::Shutdown, [] { AvEngine::Destroy(nullptr); });

}  // namespace

std::shared_ptr<AvEngine> AvEngine::Create(const AvProfile& /*profile*/) {
  // The stand-in talks to no service, so it has no use for credentials.
  if (!AvService::current) AvService::current = std::make_shared<TestPatternEngine>();
  return AvService::current;
}

void AvEngine::Destroy(std::function<void()> done) {
  if (const auto ended = std::exchange(AvService::current, nullptr)) ended->Close();
  if (done) AvService::destroyed.push_back(std::move(done));
}

}  // namespace engine

#include "platform/animation/playhead.h"

#include <algorithm>

namespace engine {
namespace {

// A loop far shorter than a frame must not flood the frame with its events.
constexpr size_t kMaxLoopsPerFrame = 16;

}  // namespace

std::vector<TimeSpan> Playhead::Advance(double seconds) {
  std::vector<TimeSpan> spans;
  if (finished_ || !(seconds > 0)) return spans;
  if (loop_ && duration_ <= kTimeSlack) return spans;
  double target = time_ + seconds;
  while (target >= duration_ - kTimeSlack) {
    spans.push_back({.from = time_, .to = duration_, .endsRun = true});
    if (!loop_) {
      time_ = duration_;
      finished_ = true;
      return spans;
    }
    time_ = 0;
    target = std::max(target - duration_, 0.0);
    if (spans.size() == kMaxLoopsPerFrame) target = 0;
  }
  spans.push_back({.from = time_, .to = target});
  time_ = target;
  return spans;
}

}  // namespace engine

/*
 * Steps the running tweens once a frame in the animation phase. One TweenRunner owns their states,
 * while a Tween holds only a weak reference. The `owner` handle doubles as the running flag:
 * ending a tween clears it, and Step drops such states after its pass. The Tween functions further
 * down build step functions that take eased progress and fix their starting value on the first
 * call, not when the tween is made.
 */
#include "platform/animation/tween.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/animation/playhead.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"
#include "platform/scene/transform.h"

namespace engine {

struct Tween::State {
  // Cleared to end the tween.
  Handle<Object> owner;
  double seconds = 0;
  double delay = 0;
  double elapsed = 0;
  Ease ease = Ease::Default;
  std::function<void(float)> step;
  std::function<void()> completed;
};

namespace {

class TweenRunner {
 public:
  void Add(std::shared_ptr<Tween::State> tween) {
    // Zero except while a completion callback runs, when it is the time that the ended tween left
    // over.
    tween->elapsed = headStart_;
    tweens_.push_back(std::move(tween));
  }

  void Clear() { tweens_.clear(); }

  void Step() {
    // Callbacks append to the list; what they start takes its first step in the next frame.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
      // Refers to the state and not to the list's slot, since a callback that adds a tween may
      // move the slots.
      Tween::State& tween = *tweens_[i];
      try {
        if (tween.owner) Advance(tween);
      } catch (const std::exception& error) {
        tween.owner = nullptr;
        LogError("tween: {}", error.what());
      }
      // Reached after an exception too, so the time left over is not passed on to an unrelated
      // tween.
      headStart_ = 0;
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->owner; });
  }

 private:
  // With a delay of 0.5 and a length of 1, an `elapsed` of 1.52 makes `played` 1.02. The step is
  // given exactly 1, and a tween started on completion begins at 0.02 if the frame was at least
  // that long.
  void Advance(Tween::State& tween) {
    tween.elapsed += Clock::deltaTime();
    const double played = tween.elapsed - tween.delay;
    if (played < 0) return;
    // A tween of zero seconds is at its last step at once, so the division below is never by zero.
    const bool last = played >= tween.seconds - kTimeSlack;
    tween.step(last ? 1 : Eased(tween.ease, static_cast<float>(played / tween.seconds)));
    // The step may itself have killed the tween or destroyed its owner, and then the completion is
    // skipped. Otherwise the owner is cleared first, so the tween no longer counts as running
    // inside its own callback.
    if (!last || !std::exchange(tween.owner, nullptr) || !tween.completed) return;
    // Bounded, or an endless chain of tweens shorter than a frame would run ever further ahead.
    headStart_ = std::clamp<double>(played - tween.seconds, 0, Clock::deltaTime());
    std::exchange(tween.completed, nullptr)();
  }

  std::vector<std::shared_ptr<Tween::State>> tweens_;
  double headStart_ = 0;
};

TweenRunner& Runner() {
  static TweenRunner runner;
  return runner;
}

const FrameSystem kTweens(Phase::Animation, [] { Runner().Step(); });
const FrameSystem kRelease(Phase::Shutdown, [] { Runner().Clear(); });

// NaN fails the comparison and becomes 0 as well.
double NotNegative(float seconds) { return seconds > 0 ? seconds : 0; }

template <class T>
Tween TweenFromPresent(Object& owner, std::function<T()> read, std::function<void(T)> write, T to,
                       float seconds) {
  if (!read || !write) throw Error("a tween needs a way to read and to write its value");
  auto step = [read = std::move(read), write = std::move(write), to,
               from = std::optional<T>()](float progress) mutable {
    if (!from) from = read();
    // From 10 to 30, progress 0.25 writes 15. At 1 the target itself is written, free of rounding.
    write(progress == 1 ? to : *from + (to - *from) * progress);
  };
  return {owner, seconds, std::move(step)};
}

// A way through points, walked by distance.
class Route {
 public:
  // `distances_` holds the way covered up to each point: a start at (0, 0, 0) with points (3, 0,
  // 0) and (3, 4, 0) gives 0, 3 and 7.
  Route(Vec3 start, const std::vector<Vec3>& points) : points_{start}, distances_{0} {
    for (const Vec3& point : points) {
      distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
      points_.push_back(point);
    }
  }

  // How many points after the start lie at or before `progress`.
  size_t Passed(float progress) const {
    // The start is left out of the search. In that example progress 0.5 is distance 3.5, past the
    // 3 but not the 7, so one point is passed.
    const auto first = distances_.begin() + 1;
    return std::upper_bound(first, distances_.end(), Distance(progress)) - first;
  }

  Vec3 At(float progress) const {
    const size_t leg = Passed(progress);
    // A route without points ends here too and stays at its start. Past this line the next
    // distance is greater than the one walked, so `length` is above zero even where points repeat.
    if (leg + 1 == points_.size()) return points_.back();
    const float length = distances_[leg + 1] - distances_[leg];
    return Lerp(points_[leg], points_[leg + 1], (Distance(progress) - distances_[leg]) / length);
  }

 private:
  float Distance(float progress) const { return Clamp01(progress) * distances_.back(); }

  std::vector<Vec3> points_;
  std::vector<float> distances_;
};

}  // namespace

Tween::Tween(Object& owner, float seconds, std::function<void(float)> step) {
  auto state = std::make_shared<State>(
      State{.owner = owner, .seconds = NotNegative(seconds), .step = std::move(step)});
  state_ = state;
  Runner().Add(std::move(state));
}

Tween Tween::WithEase(Ease ease) const {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween Tween::After(float seconds) const {
  if (const auto state = state_.lock()) state->delay = NotNegative(seconds);
  return *this;
}

Tween Tween::Then(std::function<void()> completed) const {
  if (const auto state = state_.lock()) state->completed = std::move(completed);
  return *this;
}

void Tween::Kill() const {
  if (const auto state = state_.lock()) state->owner = nullptr;
}

bool Tween::isRunning() const {
  const auto state = state_.lock();
  return state && state->owner;
}

Tween TweenFloat(Object& owner, float from, float to, float seconds,
                 std::function<void(float)> write) {
  return TweenFromPresent<float>(
      owner, [from] { return from; }, std::move(write), to, seconds);
}

Tween TweenColor(Object& owner, Color from, Color to, float seconds,
                 std::function<void(Color)> write) {
  return TweenFromPresent<Vec4>(
      owner, [from] { return from.ToVec4(); },
      [write = std::move(write)](Vec4 value) { write(Color::From(value)); }, to.ToVec4(), seconds);
}

Tween TweenFloatTo(Object& owner, std::function<float()> read, std::function<void(float)> write,
                   float to, float seconds) {
  return TweenFromPresent(owner, std::move(read), std::move(write), to, seconds);
}

Tween TweenIntTo(Object& owner, std::function<int()> read, std::function<void(int)> write, int to,
                 float seconds) {
  // Interpolated as double and rounded only on writing, so slow changes are not lost between whole
  // numbers.
  return TweenFromPresent<double>(
      owner, std::move(read),
      [write = std::move(write)](double value) { write(RoundToInt(value)); }, to, seconds);
}

Tween TweenScale(Transform& target, Vec3 to, float seconds) {
  return TweenFromPresent<Vec3>(
      target, [&target] { return target.localScale(); },
      [&target](Vec3 scale) { target.SetLocalScale(scale); }, to, seconds);
}

Tween TweenPosition(Transform& target, Vec3 to, float seconds) {
  return TweenFromPresent<Vec3>(
      target, [&target] { return target.localPosition(); },
      [&target](Vec3 position) { target.SetLocalPosition(position); }, to, seconds);
}

Tween TweenPath(Transform& target, std::vector<Vec3> points, float seconds,
                std::function<void(int)> reached) {
  // `told` only goes up, so an ease that swings back reports no point twice, and a frame that
  // passes several reports them in order. The handle is tested before each report, as the one
  // before may have destroyed the target.
  auto step = [walker = Handle(target), points = std::move(points), reached = std::move(reached),
               route = std::optional<Route>(), told = size_t{0}](float progress) mutable {
    if (!route) route.emplace(walker->localPosition(), points);
    walker->SetLocalPosition(route->At(progress));
    while (reached && walker && told < route->Passed(progress)) reached(static_cast<int>(told++));
  };
  return {target, seconds, std::move(step)};
}

}  // namespace engine

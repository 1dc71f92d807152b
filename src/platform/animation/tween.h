// Tweens move a value from one state to another over time:
//
//   TweenFloat(*this, 0, 1, 1.5F, [this](float glow) { SetGlow(glow); })
//       .WithEase(Ease::Linear)
//       .Then([this] { Finish(); });
//
// A tween first writes when the frame's animation phase comes. It ends with its owner, silently, so
// its callbacks may capture the owner. An exception in a callback is logged and ends the tween.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/base/math.h"
#include "platform/base/object.h"

namespace engine {

class Transform;

// Refers to a running tween. Dropping it does not stop the tween, and every operation on one that
// has ended, or on an empty one, does nothing.
class Tween {
 public:
  Tween() = default;
  // The general form: `step` is given the eased progress, which ends at exactly 1.
  Tween(Object& owner, float seconds, std::function<void(float progress)> step);

  Tween WithEase(Ease ease) const;
  // Waits before the first step.
  Tween After(float seconds) const;
  // Runs after the last step. A tween started there makes up for the part of the frame that this
  // one did not need, so a chain of tweens lasts the sum of their times.
  Tween Then(std::function<void()> completed) const;

  // Ends the tween where it is, without running its completion callback.
  void Kill() const;
  bool isRunning() const;

  struct State;

 private:
  std::weak_ptr<State> state_;
};

Tween TweenFloat(Object& owner, float from, float to, float seconds,
                 std::function<void(float)> write);
Tween TweenColor(Object& owner, Color from, Color to, float seconds,
                 std::function<void(Color)> write);

// The following start from whatever the value is once the delay is over.

Tween TweenFloatTo(Object& owner, std::function<float()> read, std::function<void(float)> write,
                   float to, float seconds);
Tween TweenIntTo(Object& owner, std::function<int()> read, std::function<void(int)> write, int to,
                 float seconds);
// Scales and positions are local, and the transform is the owner.
Tween TweenScale(Transform& target, Vec3 to, float seconds);
Tween TweenPosition(Transform& target, Vec3 to, float seconds);
// Moves through `points` at an even pace, giving `reached` the index of each as it is passed.
Tween TweenPath(Transform& target, std::vector<Vec3> points, float seconds,
                std::function<void(int)> reached = {});

}  // namespace engine

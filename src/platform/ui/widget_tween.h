// Tweens that are components, so that a scene file can set them up and code only plays them.
#pragma once

#include "platform/animation/ease.h"
#include "platform/base/math.h"
#include "platform/base/signal.h"
#include "platform/scene/scene_object.h"

namespace engine {

class WidgetTween : public SceneComponent {
  ENGINE_CLASS(WidgetTween, SceneComponent)

 public:
  // In seconds.
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::Linear;
  bool playOnStart = false;
  // A handler may start the tween again.
  Signal<> onFinished;

  bool playing() const { return playing_; }
  // Goes back to `from` and shows it, without starting or stopping.
  void Rewind();
  // Plays on from where it stands.
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  // `progress` is eased, and exactly 1 at the end.
  virtual void Apply(float progress) = 0;
  // Starts afresh, without the handlers of earlier runs.
  void Restart(float seconds, float wait);

 private:
  float elapsed_ = 0;
  bool playing_ = false;
};

// Moves its object's local position.
class PositionTween : public WidgetTween {
  ENGINE_CLASS(PositionTween, WidgetTween)

 public:
  // Plays the object's tween, added if there is none, from where the object is now. Earlier
  // handlers of onFinished are dropped.
  static PositionTween& Begin(SceneObject& object, float duration, Vec3 to);

  Vec3 from{0};
  Vec3 to{0};

 protected:
  void Apply(float progress) override;
};

// Fades the panel on its object; without one, it sets the alpha of every widget on and below it.
class AlphaTween : public WidgetTween {
  ENGINE_CLASS(AlphaTween, WidgetTween)

 public:
  // As PositionTween::Begin, from the present alpha.
  static AlphaTween& Begin(SceneObject& object, float duration, float to, float delay = 0);

  float from = 1;
  float to = 1;

 protected:
  void Apply(float progress) override;
};

}  // namespace engine

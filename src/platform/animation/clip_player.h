// Plays clips on its object by call.
#pragma once

#include <memory>

#include "platform/animation/clip.h"
#include "platform/scene/scene_component.h"

namespace engine {

class ClipRun;

class ClipPlayer : public SceneComponent {
  ENGINE_CLASS(ClipPlayer, SceneComponent)

 public:
  // Plays `clip` from its start. Throws when there is none.
  void Play();
  // Leaves the values as they are.
  void Stop();
  bool isPlaying() const;

  std::shared_ptr<Clip> clip;
  bool playOnEnable = false;
  float speed = 1;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  std::shared_ptr<ClipRun> run_;
};

}  // namespace engine

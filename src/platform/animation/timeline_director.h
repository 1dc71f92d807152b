// Plays a timeline on its object.
#pragma once

#include <memory>

#include "platform/animation/timeline.h"
#include "platform/base/signal.h"
#include "platform/scene/scene_component.h"

namespace engine {

class TimelineDirector : public SceneComponent {
  ENGINE_CLASS(TimelineDirector, SceneComponent)

 public:
  // Starts `timeline` in place of any other, or goes on after a pause. Throws when there is none,
  // or a track holds a clip of the wrong kind or is bound to an object that is not there.
  void Play();
  void Pause();
  // Destroys the playables. Disabling the director does the same.
  void Stop();

  bool isPlaying() const { return run_ && !paused_; }
  double time() const;

  std::shared_ptr<TimelineData> timeline;
  bool playOnEnable = true;
  bool loop = false;
  // The timeline has ended or was stopped.
  Signal<TimelineDirector&> stopped;

 private:
  class Run;

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  std::shared_ptr<Run> run_;
  bool paused_ = false;
};

}  // namespace engine

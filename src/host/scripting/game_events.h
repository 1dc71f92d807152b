// The receivers of clip events and timeline events, which pass them on to the game's code through
// Main. Before there is a Main, events are dropped.
#pragma once

#include <string>

#include "platform/animation/timeline.h"
#include "platform/scene/scene_component.h"

class AnimationEventUI : public engine::SceneComponent {
  ENGINE_CLASS(AnimationEventUI, engine::SceneComponent)

 public:
  void eventEnter(const std::string& eventParameter);
};

// For a timeline's signals. On an object that has both receivers, an event has to name its
// "component", or both pass it on.
class TimelineEventUI : public engine::SceneComponent {
  ENGINE_CLASS(TimelineEventUI, engine::SceneComponent)

 public:
  void eventEnter(const std::string& eventParameter);
};

namespace CustomTimeline {

class TimelineEventTrack : public engine::TimelineTrack {
  ENGINE_CLASS(TimelineEventTrack, engine::TimelineTrack)

 public:
  bool Accepts(const engine::TrackClip& clip) const override;
};

// Raises its event when the timeline enters it.
class TimelineEventClip : public engine::TrackClip {
  ENGINE_CLASS(TimelineEventClip, engine::TrackClip)

 public:
  engine::Playable& CreatePlayable(engine::TimelineGraph& graph,
                                   engine::SceneObject& owner) override;

  std::string eventName;
};

class TimelineEventBehaviour : public engine::ClipBehaviour {
 public:
  void OnPlay(engine::Playable& playable) override;

  std::string EventName;
};

}  // namespace CustomTimeline

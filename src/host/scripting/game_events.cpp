#include "host/scripting/game_events.h"

#include "host/main.h"
#include "platform/base/describe.h"
#include "platform/base/log.h"

using namespace engine;

ENGINE_DESCRIBE(AnimationEventUI) { type.Method("eventEnter", &AnimationEventUI::eventEnter); }

void AnimationEventUI::eventEnter(const std::string& eventParameter) {
  if (Main::instance) Main::instance->onAnimationEventHandler(eventParameter);
}

ENGINE_DESCRIBE(TimelineEventUI) { type.Method("eventEnter", &TimelineEventUI::eventEnter); }

void TimelineEventUI::eventEnter(const std::string& eventParameter) {
  if (Main::instance) Main::instance->onTimelineEventHandler(eventParameter);
}

namespace CustomTimeline {

ENGINE_DESCRIBE(TimelineEventTrack) {}

bool TimelineEventTrack::Accepts(const TrackClip& clip) const {
  return clip.Type().IsA(TimelineEventClip::StaticType());
}

ENGINE_DESCRIBE(TimelineEventClip) { ENGINE_FIELDS(eventName); }

Playable& TimelineEventClip::CreatePlayable(TimelineGraph& graph, SceneObject&) {
  auto behaviour = std::make_unique<TimelineEventBehaviour>();
  behaviour->EventName = eventName;
  return graph.Add(std::move(behaviour));
}

void TimelineEventBehaviour::OnPlay(Playable& playable) {
  ClipBehaviour::OnPlay(playable);
  Log("TimelineEventBehaviour: {}", EventName);
  if (Main::instance) Main::instance->onTimelineEventHandler(EventName);
}

}  // namespace CustomTimeline

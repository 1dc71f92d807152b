// Timelines lay clips out on tracks; a TimelineDirector plays them.
//
//   {"type": "TimelineData",
//    "tracks": [{"type": "TimelineTrack", "binding": "hero", "clips": [
//      {"type": "AnimationTrackClip", "start": 0.5, "duration": 2, "clip": "clips/bow"}]}],
//    "signals": [{"time": 2.5, "method": "eventEnter", "argument": "bowed"}]}
//
// A new kind of clip is a TrackClip for its data and a ClipBehaviour for what it does:
//
//   Playable& FlashClip::CreatePlayable(TimelineGraph& graph, SceneObject&) {
//     auto behaviour = std::make_unique<FlashBehaviour>();
//     behaviour->strength = strength;
//     return graph.Add(std::move(behaviour));
//   }
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

namespace engine {

struct Playable;

// What a clip does while its timeline plays. An exception is logged and the timeline goes on.
class ClipBehaviour {
 public:
  virtual ~ClipBehaviour() = default;

  // The timeline has entered the clip. Even a clip shorter than a frame is entered and processed.
  virtual void OnPlay(Playable& /*playable*/) {}
  // These three run in this order in every frame of the clip; the last time, at its very end.
  virtual void OnPrepareData(Playable& /*playable*/, float /*deltaTime*/) {}
  virtual void OnPrepareFrame(Playable& /*playable*/, float /*deltaTime*/) {}
  virtual void OnProcessFrame(Playable& /*playable*/, float /*deltaTime*/) {}
  // The timeline has ended or was stopped. Called whether or not the clip was reached.
  virtual void OnDestroy(Playable& /*playable*/) {}
};

// One clip within one run of a timeline.
struct Playable {
  std::unique_ptr<ClipBehaviour> behaviour;
  // Seconds since the clip's start.
  double time = 0;
  double duration = 0;
  // The object that the clip's track is bound to.
  Handle<SceneObject> target;
};

// The playables of one run of a timeline.
class TimelineGraph {
 public:
  Playable& Add(std::unique_ptr<ClipBehaviour> behaviour);
  std::deque<Playable>& playables() { return playables_; }

 private:
  std::deque<Playable> playables_;
};

class TrackClip : public Asset {
  ENGINE_CLASS(TrackClip, Asset)

 public:
  // Called each time the timeline starts; `owner` carries the director.
  virtual Playable& CreatePlayable(TimelineGraph& graph, SceneObject& owner) = 0;

  double start = 0;
  double duration = 1;
};

// Plays a Clip on the track's object.
class AnimationTrackClip : public TrackClip {
  ENGINE_CLASS(AnimationTrackClip, TrackClip)

 public:
  Playable& CreatePlayable(TimelineGraph& graph, SceneObject& owner) override;

  std::shared_ptr<Clip> clip;
};

class TimelineTrack : public Asset {
  ENGINE_CLASS(TimelineTrack, Asset)

 public:
  // A kind of track may insist on its kind of clip; a timeline that breaks this does not start.
  virtual bool Accepts(const TrackClip& /*clip*/) const { return true; }

  // The path of the track's object below the director's, which the empty path names.
  std::string binding;
  // Tells the kinds of track apart for their authors.
  Color color{0.5F, 0.5F, 0.5F, 1};
  std::vector<std::shared_ptr<TrackClip>> clips;
};

class TimelineData : public Asset {
  ENGINE_CLASS(TimelineData, Asset)

 public:
  // The end of the last clip, or the last signal.
  double duration() const;

  std::vector<std::shared_ptr<TimelineTrack>> tracks;
  // Sent to the components of the director's object.
  std::vector<ClipEvent> signals;
};

}  // namespace engine

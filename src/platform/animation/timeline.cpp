/*
 * Supplies the clip that plays an animation, the store of a run's playables and the length of a
 * timeline. An AnimationTrackClip puts an AnimationBehaviour into the graph; that starts a ClipRun
 * when the clip is entered, moves it along with the playable's time and stops it in OnDestroy.
 */
#include "platform/animation/timeline.h"

#include <algorithm>

#include "platform/animation/clip_run.h"
#include "platform/base/describe.h"

namespace engine {
namespace {

class AnimationBehaviour : public ClipBehaviour {
 public:
  explicit AnimationBehaviour(std::shared_ptr<Clip> clip) : clip_(std::move(clip)) {}

  void OnPlay(Playable& playable) override {
    run_ = playable.target ? std::make_unique<ClipRun>(clip_, *playable.target) : nullptr;
    played_ = 0;
  }

  void OnProcessFrame(Playable& playable, float /*deltaTime*/) override {
    // Advance takes a step, not a position: times of 0.1 and then 0.25 move the run by 0.1 and
    // 0.15.
    if (run_) run_->Advance(playable.time - played_);
    played_ = playable.time;
  }

  // One of the clip's own events may have stopped the timeline.
  void OnDestroy(Playable& /*playable*/) override {
    if (run_) run_->Stop();
  }

 private:
  std::shared_ptr<Clip> clip_;
  std::unique_ptr<ClipRun> run_;
  double played_ = 0;
};

}  // namespace

ENGINE_DESCRIBE(TrackClip) { ENGINE_FIELDS(start, duration); }
ENGINE_DESCRIBE(AnimationTrackClip) { ENGINE_FIELDS(clip); }
ENGINE_DESCRIBE(TimelineTrack) { ENGINE_FIELDS(binding, color, clips); }
ENGINE_DESCRIBE(TimelineData) { ENGINE_FIELDS(tracks, signals); }

Playable& TimelineGraph::Add(std::unique_ptr<ClipBehaviour> behaviour) {
  if (!behaviour) throw Error("a playable needs a behaviour");
  // A deque grows at its end without moving its elements, so the reference stays good while later
  // playables are added.
  return playables_.emplace_back(Playable{.behaviour = std::move(behaviour)});
}

Playable& AnimationTrackClip::CreatePlayable(TimelineGraph& graph, SceneObject& /*owner*/) {
  if (!clip) throw Error("the animation at {} s has no clip", start);
  return graph.Add(std::make_unique<AnimationBehaviour>(clip));
}

// Empty slots are skipped, and a timeline with nothing on it lasts 0.
double TimelineData::duration() const {
  double end = 0;
  for (const auto& track : tracks) {
    if (!track) continue;
    for (const auto& clip : track->clips) {
      if (clip) end = std::max(end, clip->start + clip->duration);
    }
  }
  for (const ClipEvent& signal : signals) end = std::max<double>(end, signal.time);
  return end;
}

}  // namespace engine

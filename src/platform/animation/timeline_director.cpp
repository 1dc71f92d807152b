/*
 * Runs a timeline frame by frame for the director's object. Play builds a Run, which binds the
 * tracks and creates the playables, and OnUpdate advances it by the frame's time until it finishes
 * or is stopped. Within each span the clips are stepped in order of start, and the signals are
 * sent after them. A pause keeps the run and only stops OnUpdate from advancing it.
 */
#include "platform/animation/timeline_director.h"

#include <map>
#include <utility>

#include "platform/animation/clip_run.h"
#include "platform/base/describe.h"
#include "platform/scene/clock.h"

namespace engine {

// Behaviours and signals may stop the director or destroy its object at any point, so a run holds
// all that it needs and checks `stopped_` before each call.
class TimelineDirector::Run {
 public:
  Run(std::shared_ptr<TimelineData> timeline, SceneObject& owner)
      : timeline_(std::move(timeline)), owner_(owner), playhead_(timeline_->duration(), false) {
    for (const auto& track : timeline_->tracks) {
      if (track) AddTrack(*track);
    }
  }

  void Advance(float deltaTime, bool loop) {
    // Set anew each frame, so a change of the director's `loop` takes effect during a run.
    playhead_.SetLoop(loop);
    for (const TimeSpan& span : playhead_.Advance(deltaTime)) {
      for (auto& [start, entry] : entries_) Step(entry, span, deltaTime);
      SendClipEvents(timeline_->signals, span, owner_, [this] { return !stopped_; });
    }
  }

  void Stop() {
    // Set first, so that a Step still on the call stack makes no further calls. OnDestroy goes
    // through Guarded directly, as Call would now skip it.
    stopped_ = true;
    for (Playable& playable : graph_.playables())
      Guarded([&] { playable.behaviour->OnDestroy(playable); });
  }

  const std::shared_ptr<TimelineData>& timeline() const { return timeline_; }
  const Playhead& playhead() const { return playhead_; }

 private:
  struct Entry {
    Playable* playable;
    double start;
    bool inside = false;
  };

  void AddTrack(const TimelineTrack& track) {
    SceneObject* target = track.binding.empty() ? owner_.get() : owner_->Find(track.binding);
    if (!target) throw Error("there is no \"{}\" below \"{}\"", track.binding, owner_->name());
    for (const auto& clip : track.clips) {
      if (!clip) continue;
      if (!track.Accepts(*clip))
        throw Error("a {} cannot hold a {}", track.Type().name(), clip->Type().name());
      if (clip->start < 0 || clip->duration < 0)
        throw Error("a {} has a negative start or duration", clip->Type().name());
      Playable& playable = clip->CreatePlayable(graph_, *owner_);
      playable.duration = clip->duration;
      playable.target = target;
      // The entry points into the graph's deque, which only grows, so the pointer holds for the
      // whole run.
      entries_.emplace(clip->start, Entry{&playable, clip->start});
    }
  }

  void Step(Entry& entry, const TimeSpan& span, float deltaTime) {
    Playable& playable = *entry.playable;
    ClipBehaviour& behaviour = *playable.behaviour;
    if (span.Covers(entry.start)) {
      entry.inside = true;
      playable.time = 0;
      Call([&] { behaviour.OnPlay(playable); });
    }
    if (!entry.inside) return;
    // The frame that passes the end is still processed, with the time cut to the duration. For a
    // clip at 0.5 lasting 2, a span ending at 2.6 gives 2.1, so `inside` turns false and the time
    // becomes 2.
    entry.inside = span.to - entry.start < playable.duration - kTimeSlack;
    playable.time = entry.inside ? span.to - entry.start : playable.duration;
    Call([&] { behaviour.OnPrepareData(playable, deltaTime); });
    Call([&] { behaviour.OnPrepareFrame(playable, deltaTime); });
    Call([&] { behaviour.OnProcessFrame(playable, deltaTime); });
  }

  void Call(FunctionRef<void()> step) const {
    if (!stopped_) Guarded(step);
  }

  std::shared_ptr<TimelineData> timeline_;
  Handle<SceneObject> owner_;
  Playhead playhead_;
  TimelineGraph graph_;
  // By start: where one clip hands over to the next within a frame, the later has the last word.
  std::multimap<double, Entry> entries_;
  bool stopped_ = false;
};

ENGINE_DESCRIBE(TimelineDirector) {
  ENGINE_FIELDS(timeline, playOnEnable, loop);
  type.Method("Play", &TimelineDirector::Play);
  type.Method("Pause", &TimelineDirector::Pause);
  type.Method("Stop", &TimelineDirector::Stop);
}

void TimelineDirector::Play() {
  if (run_ && run_->timeline() != timeline) Stop();
  paused_ = false;
  if (run_) return;
  if (!timeline) throw Error("the director of \"{}\" has no timeline", object().name());
  // If building the run throws, `run_` stays null and the director is not playing.
  run_ = InPlace(fmt::format("timeline \"{}\"", timeline->name),
                 [this] { return std::make_shared<Run>(timeline, object()); });
}

void TimelineDirector::Pause() { paused_ = true; }

void TimelineDirector::Stop() {
  // Cleared before any callback, so a nested Stop returns at once and a handler of `stopped` may
  // call Play again.
  const std::shared_ptr<Run> run = std::exchange(run_, nullptr);
  if (!run) return;
  run->Stop();
  stopped.Emit(*this);
}

double TimelineDirector::time() const { return run_ ? run_->playhead().time() : 0; }

void TimelineDirector::OnEnable() {
  if (playOnEnable && timeline) Play();
}

void TimelineDirector::OnUpdate() {
  if (!isPlaying()) return;
  // This copy keeps the run alive when a callback stops the director.
  const std::shared_ptr<Run> run = run_;
  run->Advance(Clock::deltaTime(), loop);
  // A callback may have put another run in place, which must not be stopped because the old one
  // ended.
  if (run == run_ && run->playhead().finished()) Stop();
}

void TimelineDirector::OnDisable() { Stop(); }

}  // namespace engine

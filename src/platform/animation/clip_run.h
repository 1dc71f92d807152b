// One playing of a clip on an object: what the clip player, the animator and timelines share.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/playhead.h"
#include "platform/scene/scene_object.h"

namespace engine {

// Delivers the events that lie in `span`, by time, for as long as `goOn` holds.
void SendClipEvents(const std::vector<ClipEvent>& events, const TimeSpan& span,
                    Handle<SceneObject> receiver, const std::function<bool()>& goOn);

// Events may stop or replace a run, so whoever advances one holds it for that time.
class ClipRun {
 public:
  // A curve whose object, component or property is not there is logged once and left out.
  ClipRun(std::shared_ptr<Clip> clip, SceneObject& root);

  // Writes the values of the new time, then sends the events that were passed. True when the end
  // of the clip was among them.
  bool Advance(double seconds);
  void Stop() { stopped_ = true; }
  bool isPlaying() const { return !stopped_ && !playhead_.finished(); }

 private:
  struct Channel {
    ClipCurve curve;
    Handle<Object> target;
  };

  void WriteValues();

  std::shared_ptr<Clip> clip_;
  Handle<SceneObject> root_;
  Playhead playhead_;
  std::vector<Channel> channels_;
  bool stopped_ = false;
};

}  // namespace engine

// A timeline track whose clips fade a colour look-up table in and out. They work on the profile of
// the first volume on layer 9, and do nothing when there is none.
#pragma once

#include <memory>

#include "platform/animation/timeline.h"
#include "platform/pipeline/color_lookup.h"

namespace Timeline {

class VolumeBehaviour : public engine::ClipBehaviour {
 public:
  void OnPlay(engine::Playable& playable) override;
  void OnPrepareData(engine::Playable& playable, float deltaTime) override;
  void OnPrepareFrame(engine::Playable& playable, float deltaTime) override;
  void OnProcessFrame(engine::Playable& playable, float deltaTime) override;
  void OnDestroy(engine::Playable& playable) override;

  float BeginValue = 0;
  float EndValue = 0;
  std::shared_ptr<engine::Texture2D> Texture2D;

 private:
  std::shared_ptr<engine::ColorLookup> _colorLookup;
};

class VolumeClip : public engine::TrackClip {
  ENGINE_CLASS(VolumeClip, engine::TrackClip)

 public:
  engine::Playable& CreatePlayable(engine::TimelineGraph& graph,
                                   engine::SceneObject& owner) override;

  // The table's contribution at the clip's start and at its end.
  float beginValue = 0;
  float endValue = 0;
  // Used unless the profile grades with a table of its own.
  std::shared_ptr<engine::Texture2D> texture;
};

class VolumeTrackAsset : public engine::TimelineTrack {
  ENGINE_CLASS(VolumeTrackAsset, engine::TimelineTrack)

 public:
  VolumeTrackAsset() { color = {0.5F, 0.5F, 1, 1}; }

  bool Accepts(const engine::TrackClip& clip) const override;
};

}  // namespace Timeline

#include "rendering/grading/volume_track.h"

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/pipeline/volume.h"

using namespace engine;

namespace Timeline {
namespace {

constexpr int kVolumeLayer = 9;

/// The override that a clip with `table` is to fade; null when there is no profile to hold it.
std::shared_ptr<ColorLookup> ClaimLookup(const std::shared_ptr<Texture2D>& table) {
  const std::vector<Volume*> volumes = Volume::OnLayers(LayerMask::Of(kVolumeLayer));
  if (volumes.empty()) return nullptr;
  auto& profile = volumes.front()->profile;
  if (!profile) profile = std::make_shared<VolumeProfile>();

  auto lookup = profile->Find<ColorLookup>();
  // An earlier clip leaves the override inactive and without a table. Any other is somebody's own.
  if (lookup && (lookup->active || *lookup->texture)) return lookup;
  if (!lookup) lookup = profile->Add<ColorLookup>();
  lookup->OverrideAll();
  lookup->texture.SetValue(table);
  lookup->contribution.SetValue(0);
  lookup->active = true;
  return lookup;
}

void LogStep(std::string_view step, const Playable& playable, float deltaTime) {
  Log("VolumeBehaviour {}:{} {} {} ", step, playable.time, playable.duration, deltaTime);
}

}  // namespace

void VolumeBehaviour::OnPlay(Playable&) {
  _colorLookup = ClaimLookup(Texture2D);
  Log("VolumeBehaviour OnPlay {}", _colorLookup ? "True" : "False");
}

void VolumeBehaviour::OnPrepareData(Playable& playable, float deltaTime) {
  LogStep("OnPrepareData", playable, deltaTime);
}

void VolumeBehaviour::OnPrepareFrame(Playable& playable, float deltaTime) {
  LogStep("OnPrepareFrame", playable, deltaTime);
}

void VolumeBehaviour::OnProcessFrame(Playable& playable, float) {
  if (!_colorLookup) return;
  const double progress = playable.duration > 0 ? playable.time / playable.duration : 1;
  _colorLookup->contribution.SetValue(Lerp(BeginValue, EndValue, static_cast<float>(progress)));
}

void VolumeBehaviour::OnDestroy(Playable&) {
  if (!_colorLookup) return;
  _colorLookup->contribution.SetValue(0);
  _colorLookup->active = false;
  _colorLookup->texture.SetValue(nullptr);
}

ENGINE_DESCRIBE(VolumeClip) { ENGINE_FIELDS(beginValue, endValue, texture); }

Playable& VolumeClip::CreatePlayable(TimelineGraph& graph, SceneObject&) {
  auto behaviour = std::make_unique<VolumeBehaviour>();
  behaviour->BeginValue = beginValue;
  behaviour->EndValue = endValue;
  behaviour->Texture2D = texture;
  return graph.Add(std::move(behaviour));
}

ENGINE_DESCRIBE(VolumeTrackAsset) {}

bool VolumeTrackAsset::Accepts(const TrackClip& clip) const {
  return clip.Type().IsA(VolumeClip::StaticType());
}

}  // namespace Timeline

#include "rendering/grading/volume_track.h"

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/pipeline/volume.h"

using namespace engine;

namespace Timeline {
namespace {

constexpr int kVolumeLayer = 9;

// The table that a clip of a running timeline has put on the override. Clips clean up only when
// their timeline ends, so the next clip finds it there; it is not the profile's own.
std::weak_ptr<Texture> lentTable;

bool TakesATable(const ColorLookup& lookup, const std::shared_ptr<Texture2D>& table) {
  // Inactive and empty is how a finished timeline leaves it.
  if (!*lookup.texture) return !lookup.active;
  // A clip without a table goes on fading that of the clip before it.
  return table && *lookup.texture == lentTable.lock();
}

// The override that a clip with `table` is to fade; null when there is no profile to hold it.
std::shared_ptr<ColorLookup> ClaimLookup(const std::shared_ptr<Texture2D>& table) {
  const std::vector<Volume*> volumes = Volume::OnLayers(LayerMask::Of(kVolumeLayer));
  if (volumes.empty()) return nullptr;
  auto& profile = volumes.front()->profile;
  if (!profile) profile = std::make_shared<VolumeProfile>();

  auto lookup = profile->Find<ColorLookup>();
  if (lookup && !TakesATable(*lookup, table)) return lookup;
  if (!lookup) lookup = profile->Add<ColorLookup>();
  lookup->OverrideAll();
  lookup->texture.SetValue(table);
  lookup->contribution.SetValue(0);
  lookup->active = true;
  lentTable = table;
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
  lentTable.reset();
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

/*
 * Blends the profiles of the enabled volumes into one shared component per type, kept in a
 * process-wide map. Since there is just one set, its values are those of the latest Blend and must
 * be read before the next camera is blended.
 */
#include "platform/pipeline/volume.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/describe.h"
#include "platform/pipeline/enabled_set.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

auto& StackComponents() {
  static std::unordered_map<const TypeInfo*, std::shared_ptr<VolumeComponent>> components;
  return components;
}

}  // namespace

ENGINE_DESCRIBE(Volume) { ENGINE_FIELDS(profile, weight, priority); }

std::vector<Volume*> Volume::OnLayers(LayerMask layers) {
  std::vector<Volume*> volumes = EnabledSet<Volume>::OnLayers(layers);
  // A stable sort keeps volumes of equal priority in the order in which the set gave them.
  std::stable_sort(volumes.begin(), volumes.end(),
                   [](const Volume* a, const Volume* b) { return a->priority < b->priority; });
  return volumes;
}

void Volume::OnEnable() { EnabledSet<Volume>::Add(*this); }
void Volume::OnDisable() { EnabledSet<Volume>::Remove(*this); }

std::shared_ptr<VolumeComponent> VolumeStack::Get(const TypeInfo& type) {
  auto& components = StackComponents();
  if (const auto found = components.find(&type); found != components.end()) return found->second;
  return components.emplace(&type, MakeVolumeComponent(type)).first->second;
}

void VolumeStack::Blend(LayerMask layers) {
  // Without the reset, overrides from the previous camera's volumes would remain. Components are
  // changed in place, so pointers from Get stay valid.
  for (const auto& [type, component] : StackComponents()) component->ResetToDefaults();
  for (const Volume* volume : Volume::OnLayers(layers)) {
    // A weight of 1.7 counts as 1, and -0.2 as 0, which skips the volume.
    const float weight = Clamp01(volume->weight);
    if (!volume->profile || weight == 0) continue;
    for (const auto& component : volume->profile->components) {
      if (component && component->active) Get(component->Type())->BlendTowards(*component, weight);
    }
  }
}

}  // namespace engine

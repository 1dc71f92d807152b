// Volumes put profiles into a scene; the stack holds their blend for the camera being rendered.
#pragma once

#include <memory>
#include <vector>

#include "platform/pipeline/volume_component.h"
#include "platform/scene/scene_component.h"

namespace engine {

// Affects every camera whose `volumeLayers` hold the layer of its object.
class Volume : public SceneComponent {
  ENGINE_CLASS(Volume, SceneComponent)

 public:
  // The enabled volumes on these layers, lowest priority first.
  static std::vector<Volume*> OnLayers(LayerMask layers);

  std::shared_ptr<VolumeProfile> profile;
  // How far, from 0 to 1, the profile's overrides replace what lower priorities give.
  float weight = 1;
  float priority = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// One component of each class, for the life of the process.
class VolumeStack {
 public:
  static std::shared_ptr<VolumeComponent> Get(const TypeInfo& type);
  template <class T>
  static std::shared_ptr<T> Get() {
    return std::static_pointer_cast<T>(Get(T::StaticType()));
  }

  // Puts every parameter back to its default, then blends the volumes of `layers` in. The pipeline
  // does this before each camera.
  static void Blend(LayerMask layers);
};

}  // namespace engine

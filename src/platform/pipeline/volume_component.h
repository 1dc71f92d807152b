// A group of parameters that volumes blend, and the profile that holds such groups.
#pragma once

#include <memory>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/pipeline/volume_parameter.h"

namespace engine {

// A derived class declares its parameters with `this`, and lists them in its description:
//
//   BoolParameter Enable{this, false};
//   ClampedFloatParameter Density{this, 0.5F, 0, 1};
class VolumeComponent : public Asset {
  ENGINE_CLASS(VolumeComponent, Asset)

 public:
  // Whether the effect that the parameters belong to is switched on.
  virtual bool IsActive() const { return true; }
  // Whether the effect reads only the pixel that it writes, so that a tiled GPU can keep it on
  // chip.
  virtual bool IsTileCompatible() const { return false; }

  void OverrideAll();

  // For the stack. Both write the parameters that the component was constructed with, and so pass
  // by one that has replaced its original.
  void ResetToDefaults();
  void BlendTowards(const VolumeComponent& target, float weight);

  // A profile's component takes no part in the blend while this is off.
  bool active = true;

 protected:
  VolumeComponent() = default;

 private:
  friend class VolumeParameter;

  struct Slot {
    VolumeParameter* field;
    std::shared_ptr<ParameterState> original;
  };

  std::vector<Slot> slots_;
};

class VolumeProfile : public Asset {
  ENGINE_CLASS(VolumeProfile, Asset)

 public:
  // Null when the profile has no component of that class.
  std::shared_ptr<VolumeComponent> Find(const TypeInfo& type) const;
  // Throws when it has one already.
  std::shared_ptr<VolumeComponent> Add(const TypeInfo& type);

  template <class T>
  std::shared_ptr<T> Find() const {
    return std::static_pointer_cast<T>(Find(T::StaticType()));
  }
  template <class T>
  std::shared_ptr<T> Add() {
    return std::static_pointer_cast<T>(Add(T::StaticType()));
  }

  std::vector<std::shared_ptr<VolumeComponent>> components;
};

// Throws unless `type` is a class of volume component.
std::shared_ptr<VolumeComponent> MakeVolumeComponent(const TypeInfo& type);

}  // namespace engine

// Lights for shaders that include "lights". A light shines along its object's +z axis.
#pragma once

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/pipeline/layer_mask.h"
#include "platform/scene/scene_component.h"

namespace engine {

enum class LightKind { Directional, Point, Spot, Ambient };
ENGINE_ENUM(LightKind, Directional, Point, Spot, Ambient)

class Light : public SceneComponent {
  ENGINE_CLASS(Light, SceneComponent)

 public:
  // The point and spot lights that shaders see at once; the size of their arrays.
  static constexpr int kMaxLamps = 8;

  // Hands the enabled lights of `layers` to the shaders: the first directional light as the sun,
  // the sum of the ambient lights, and the first lamps. Without any light everything is fully lit.
  static void PublishAll(LayerMask layers);

  LightKind kind = LightKind::Directional;
  Color color = Color::White();
  float intensity = 1;
  // Where a point or spot light has faded to nothing.
  float range = 10;
  // The full opening of a spot light's cone.
  float spotAngle = 30;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

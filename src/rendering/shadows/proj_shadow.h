// Tells the projected shadows about a scene's ground plane and its two lights.
#pragma once

#include "platform/scene/transform.h"
#include "rendering/shadows/proj_shadow_feature.h"

class ProjShadow : public engine::SceneComponent {
  ENGINE_CLASS(ProjShadow, engine::SceneComponent)

 public:
  void InitVolume();
  // Hands over the plane, `c` and `gradient`. Later changes to them need another call. Throws
  // unless `plane` carries a mesh with a vertex.
  void SetShadowConfig();
  // A light that is absent keeps its last position.
  void GetLightsPos();

  // The first vertex of its mesh gives a point and the normal.
  engine::Handle<engine::Transform> plane;
  engine::Handle<engine::Transform> light1;
  engine::Handle<engine::Transform> light2;
  float lightIntensity1 = 1;
  float lightIntensity2 = 0;
  engine::Color c = engine::Color::Clear();
  // How quickly a shadow fades with the height of what casts it.
  float gradient = 0.3F;

 private:
  void OnStart() override;
  void OnUpdate() override;

  StackVolume<ProjShadowVolume> _projShadowVolume;
  engine::Vec3 light1Pos{0};
  engine::Vec3 light2Pos{0};
};

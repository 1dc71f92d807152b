// Components that hand geometry from the scene to a shader, every frame.
#pragma once

#include <vector>

#include "platform/pipeline/camera.h"
#include "platform/pipeline/sprite_renderer.h"

// Gives the samples of a cubic Bézier curve to its mesh renderer's own material.
class VertexBezier : public engine::SceneComponent {
  ENGINE_CLASS(VertexBezier, engine::SceneComponent)

 public:
  static engine::Vec3 CalculateThreePowerBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                     engine::Vec3 p2, engine::Vec3 p3);
  // The ends of `segmentNum` equal steps: the end point is among them, the start point is not.
  static std::vector<engine::Vec4> GetThreePowerBeizerList(engine::Vec3 startPoint,
                                                           engine::Vec3 controlPoint1,
                                                           engine::Vec3 controlPoint2,
                                                           engine::Vec3 endPoint, int segmentNum);

  // Samples the curve again in every frame, for trying points out.
  bool Test = false;
  engine::Vec3 StartPos{0};
  engine::Vec3 MidPos0{0};
  engine::Vec3 MidPos1{0};
  engine::Vec3 EndPos{0};
  int Count = 30;
  std::vector<engine::Vec4> Path;

 private:
  void OnCreate() override { Resample(); }
  void OnUpdate() override;
  void Resample();
};

// Gives its world position to its particle renderer's own material.
class MeshRootPos : public engine::SceneComponent {
  ENGINE_CLASS(MeshRootPos, engine::SceneComponent)

  void OnUpdate() override;
};

// Tells the lake's shared material where the camera sees the moon: in radians, clockwise from
// straight up.
class LakeMoonAngle : public engine::SceneComponent {
  ENGINE_CLASS(LakeMoonAngle, engine::SceneComponent)

 public:
  engine::Handle<engine::SceneObject> moon;
  engine::Handle<engine::Camera> mapCam;
  engine::Handle<engine::SpriteRenderer> lake;

 private:
  void OnUpdate() override;
};

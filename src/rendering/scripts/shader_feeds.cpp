/*
 * Reads positions in each frame and writes them, or values worked out from them, to the material
 * of a renderer on the same object or, for the lake, of a linked one. The curve is sampled on
 * creation and after that only while Test is on, though its count and path are sent in each frame.
 */
#include "rendering/scripts/shader_feeds.h"

#include <cmath>

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/pipeline/mesh_renderer.h"
#include "platform/pipeline/particle_renderer.h"
#include "rendering/scripts/required_material.h"

using namespace engine;

ENGINE_DESCRIBE(VertexBezier) {
  ENGINE_FIELDS(Test, StartPos, MidPos0, MidPos1, EndPos, Count, Path);
}

Vec3 VertexBezier::CalculateThreePowerBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  // The four weights add up to 1. Halfway, at t = 0.5, they are 0.125, 0.375, 0.375 and 0.125.
  return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

std::vector<Vec4> VertexBezier::GetThreePowerBeizerList(Vec3 startPoint, Vec3 controlPoint1,
                                                        Vec3 controlPoint2, Vec3 endPoint,
                                                        int segmentNum) {
  if (segmentNum < 0) throw Error("a curve cannot have {} segments", segmentNum);
  std::vector<Vec4> path;
  for (int i = 0; i < segmentNum; ++i) {
    // Four segments give t = 0.25, 0.5, 0.75 and 1. With no segments the loop does not run, so
    // nothing is divided by 0.
    const float t = static_cast<float>(i + 1) / static_cast<float>(segmentNum);
    path.emplace_back(
        CalculateThreePowerBezierPoint(t, startPoint, controlPoint1, controlPoint2, endPoint), 0);
    Log(ToString(path.back()));
  }
  return path;
}

void VertexBezier::Resample() {
  Path = GetThreePowerBeizerList(StartPos, MidPos0, MidPos1, EndPos, Count);
}

void VertexBezier::OnUpdate() {
  if (Test) Resample();
  // Looked up anew in each frame, so a renderer that gets another material is still fed.
  const auto material = Required(object().RequireComponent<MeshRenderer>().material(), *this);
  material->Set("_BezierCount", Count);
  material->Set("_BezierPath", Path);
}

ENGINE_DESCRIBE(MeshRootPos) {}

void MeshRootPos::OnUpdate() {
  const auto material = Required(object().RequireComponent<ParticleRenderer>().material(), *this);
  material->Set("_RootPos", Vec4(transform().position(), 0));
}

ENGINE_DESCRIBE(LakeMoonAngle) { ENGINE_FIELDS(moon, mapCam, lake); }

void LakeMoonAngle::OnUpdate() {
  if (!moon || !mapCam || !lake) return;
  const Vec3 toMoon = moon->transform().position() - mapCam->transform().position();
  const float side = toMoon.x < 0 ? -1 : 1;
  // A moon straight ahead along z has no direction in the x-y plane, so it gets the angle 0.
  const bool hasDirection = glm::length(toMoon) > 1e-5F && Vec2(toMoon) != Vec2(0);
  // x and y change places in atan2, which measures from the y axis: (1, 1) gives about 0.785, (-1,
  // 1) about -0.785 and (0, -1) about 3.14.
  const float angle = hasDirection ? side * std::atan2(std::abs(toMoon.x), toMoon.y) : 0;
  Required(lake->commonMaterial(), *this)->Set("_MoonAngle", angle);
}

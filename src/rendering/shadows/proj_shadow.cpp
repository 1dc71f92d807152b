/*
 * Writes the settings of the projected shadows into a volume: the plane, colour and gradient once
 * at the start, the lights in each frame. InitVolume runs first, so the list has its two entries
 * even if the plane then turns out to be unusable.
 */
#include "rendering/shadows/proj_shadow.h"

#include "platform/base/describe.h"
#include "platform/pipeline/mesh_renderer.h"
#include "platform/scene/scene_object.h"

using namespace engine;

namespace {

// Keeps the shadows clear of the ground that they lie on.
constexpr Vec3 kLift{0, 0.05F, 0};

}  // namespace

ENGINE_DESCRIBE(ProjShadow) {
  ENGINE_FIELDS(plane, light1, light2, lightIntensity1, lightIntensity2, c, gradient);
}

void ProjShadow::OnStart() {
  InitVolume();
  SetShadowConfig();
}

void ProjShadow::OnUpdate() {
  GetLightsPos();
  // Each entry packs a world position into xyz and the light's intensity into w.
  _projShadowVolume->_ProjLightPosList = {Vec4(light1Pos, lightIntensity1),
                                          Vec4(light2Pos, lightIntensity2)};
}

void ProjShadow::InitVolume() { _projShadowVolume->_ProjLightPosList.assign(2, Vec4(0)); }

void ProjShadow::SetShadowConfig() {
  const MeshFilter* filter = plane ? plane->object().GetComponent<MeshFilter>() : nullptr;
  // Checked before the first write, so an error leaves the colour, gradient and plane in the
  // volume as they were.
  if (!filter || !filter->commonMesh || filter->commonMesh->vertices().empty())
    throw Error("{}: the shadow plane has no mesh", object().path());
  const Vertex& first = filter->commonMesh->vertices().front();
  _projShadowVolume->_ProjShadowCol = c;
  _projShadowVolume->_ShadowGradient = gradient;
  _projShadowVolume->_PlanePoint = plane->ToWorld(first.position) + kLift;
  // The 0 in w keeps the plane's position out of the normal, which is a direction and must only
  // turn and scale.
  _projShadowVolume->_PlaneNormal = plane->localToWorld() * Vec4(first.normal, 0);
}

void ProjShadow::GetLightsPos() {
  if (light1) light1Pos = light1->position();
  if (light2) light2Pos = light2->position();
}

/*
 * Collects the tagged lights into fixed-size material arrays and draws them over the frame with
 * one full-screen material. The feature queues the pass for a single named camera while the volume
 * is on. The pass gathers on its first Render and then keeps the material's values, unless the
 * volume asks for a fresh gather each time.
 */
#include "rendering/volumetric_light/mesh_light.h"

#include "platform/base/describe.h"
#include "platform/pipeline/light.h"
#include "platform/scene/scene.h"

using namespace engine;

ENGINE_DESCRIBE(MeshVolumetricLightVolume) { ENGINE_FIELDS(Enable, Atten, IsUpdate); }

void MeshVolumetricLightPass::Execute(RenderContext& context, const RenderingData& data) {
  if (mat) SubmitRender(*this, "MeshVolumetricLightRenderPass", context, data);
}

void MeshVolumetricLightPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  // Without IsUpdate, a light that is added, moved or recoloured after the first Render has no
  // effect until Create builds a new pass.
  if (!IsInit || *_meshVolumetricLightVolume->IsUpdate) SetParams();
  IsInit = true;
  if (spotLights.empty()) return;
  BlitThrough(
      cmd, data, *mat,
      {.name = "MeshVolumetricLightRT", .format = Format::DefaultHdr, .filter = Filter::Bilinear});
}

void MeshVolumetricLightPass::SetParams() {
  spotLights.clear();
  for (SceneObject* object : Scene::FindAllWithTag("MeshVolumetricLight")) {
    // Objects with the tag but no light are dropped here, so they take none of the slots and
    // RequireComponent below finds a light on each entry.
    if (object->GetComponent<Light>()) spotLights.emplace_back(object);
  }
  // With seven lights the list holds seven but the count is 5, and the last two are not uploaded.
  const std::size_t count = std::min(spotLights.size(), max_volumetricLight_count);
  mat->Set("_MeshVolumetricLightCount", static_cast<float>(count));
  // The zero count has already reached the material, and Render skips its blit on the empty list.
  if (count == 0) return;

  // The arrays keep their full length whatever the count. With two lights, entries 2 to 4 are
  // uploaded as zeros and replace what an earlier gather left there.
  std::vector<Vec4> colors(max_volumetricLight_count, Vec4(0));
  std::vector<Vec4> positions = colors;
  std::vector<Vec4> directions = colors;
  std::vector<float> ranges(max_volumetricLight_count);
  std::vector<float> spotAngles = ranges;
  for (std::size_t i = 0; i < count; ++i) {
    const Light& light = spotLights[i]->RequireComponent<Light>();
    const Vec3 forward = light.transform().forward();
    colors[i] = light.color.ToVec4();
    positions[i] = Vec4(light.transform().position(), 0);
    // Normalizing a vector of no length would divide by zero and put NaN into the shader, so such
    // a light keeps a zero direction.
    if (glm::length(forward) > 1e-5F) directions[i] = Vec4(glm::normalize(forward), 0);
    ranges[i] = light.range;
    spotAngles[i] = light.spotAngle;
  }
  mat->Set("_MeshVolumetricLightBufferCol", colors);
  mat->Set("_MeshVolumetricLightBufferPos", positions);
  mat->Set("_MeshVolumetricLightBufferDir", directions);
  mat->Set("_MeshVolumetricLightBufferRange", ranges);
  mat->Set("_MeshVolumetricLightBufferSpotAngle", spotAngles);
  mat->Set("_InnerRate", *_meshVolumetricLightVolume->Atten);
}

ENGINE_DESCRIBE(MeshVolumetricLightRenderFeature) { ENGINE_FIELDS(_evt, _mat, _cameraName); }

void MeshVolumetricLightRenderFeature::Create() {
  _meshVolumetricLightPass = std::make_unique<MeshVolumetricLightPass>(_evt, _mat);
}

void MeshVolumetricLightRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (_mat && IsOn(_meshVolumetricLightVolume) && data.cameraName() == _cameraName)
    queue.Enqueue(*_meshVolumetricLightPass);
}

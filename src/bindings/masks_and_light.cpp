// The masks, shadows and reflections that game code tunes.

#include "platform/script/binding.h"
#include "rendering/masks/map_masks.h"
#include "rendering/reflections/plane_reflection.h"
#include "rendering/shadows/proj_shadow.h"

using namespace engine;

SCRIPT_BINDINGS(MasksAndLight) {
  // Of the three features here this is the one with a constructor bound, so a script can make it;
  // the other two have to be reached as objects that exist already.
  api.Class<CustomIceRenderFeature, RendererFeature>("CustomIceRenderFeature")
      .Constructor()
      .Field("evt", &CustomIceRenderFeature::evt);

  api.Class<PlaneReflectionRenderFeature, RendererFeature>("PlaneReflectionRenderFeature")
      .Field("ratio", &PlaneReflectionRenderFeature::ratio);

  api.Class<ProjShadowRenderFeature, RendererFeature>("ProjShadowRenderFeature")
      .Field("ratio", &ProjShadowRenderFeature::ratio);

  // Because its base is VolumeComponent, this class passes the check in VolumeClass
  // (pipeline.cpp), so scripts can name it in VolumeStack.Get and in a profile's Find and Add.
  api.Class<ProjShadowVolume, VolumeComponent>("ProjShadowVolume")
      .Field("Enable", &ProjShadowVolume::Enable)
      .Field("OnWater", &ProjShadowVolume::OnWater)
      .Field("ShadowMask", &ProjShadowVolume::ShadowMask);

  api.Class<ProjShadow, SceneComponent>("ProjShadow")
      .Field("gradient", &ProjShadow::gradient)
      .Method("SetShadowConfig", &ProjShadow::SetShadowConfig);
}

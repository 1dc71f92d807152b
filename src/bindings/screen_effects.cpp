// The switches and settings of the screen effects. Game code reaches any other described field of
// these classes by name.
#include "platform/script/binding.h"
#include "rendering/blur/combat_blur.h"
#include "rendering/blur/zoom_blur.h"
#include "rendering/lights/custom_2d_light.h"
#include "rendering/lights/light_effect.h"
#include "rendering/post/final_post_volumes.h"
#include "rendering/weather/fog.h"
#include "rendering/weather/galaxy.h"
#include "rendering/weather/rain.h"

using namespace engine;

namespace {

template <class T>
auto SwitchedVolume(script::Api& api) {
  return api.Class<T, VolumeComponent>(T::kTypeName).Field("Enable", &T::Enable);
}

}  // namespace

SCRIPT_BINDINGS(MapLighting) {
  api.Class<Custom2DLight, SceneComponent>("Custom2DLight").Field("range", &Custom2DLight::range);

  SwitchedVolume<MapAddLightsVolume>(api)
      .Field("LightingIntensity", &MapAddLightsVolume::LightingIntensity)
      .Field("AmbientColor", &MapAddLightsVolume::AmbientColor)
      .Field("IsChangeMap", &MapAddLightsVolume::IsChangeMap)
      .Field("MapSize", &MapAddLightsVolume::MapSize);

  SwitchedVolume<LightEffectVolume>(api)
      .Field("_DarkIntensity", &LightEffectVolume::_DarkIntensity)
      .Field("_LightThesold", &LightEffectVolume::_LightThesold);
}

SCRIPT_BINDINGS(PostChain) {
  SwitchedVolume<ScanEffectVolume>(api)
      .Field("Center", &ScanEffectVolume::Center)
      .Field("ScanLen", &ScanEffectVolume::ScanLen);
  SwitchedVolume<TransferStageVolume>(api).Field("_WaveProgress",
                                                 &TransferStageVolume::_WaveProgress);
  SwitchedVolume<RetroFilterVolume>(api).Field("_Intensity", &RetroFilterVolume::_Intensity);
  SwitchedVolume<MapDofVolume>(api);
  SwitchedVolume<UnderWaterVolume>(api);
}

SCRIPT_BINDINGS(Blurs) {
  SwitchedVolume<DualBlur>(api);
  api.Class<BlurRenderFeature, RendererFeature>("BlurRenderFeature")
      .Constructor()
      .Field("Mat", &BlurRenderFeature::Mat);
  api.Class<ZoomBlurRenderFeature, RendererFeature>("ZoomBlurRenderFeature")
      .Constructor()
      .Field("CameraName", &ZoomBlurRenderFeature::CameraName);
}

SCRIPT_BINDINGS(Weather) {
  SwitchedVolume<FogVolume>(api);
  SwitchedVolume<SceneFogVolume>(api);
  SwitchedVolume<GalaxyVolume>(api);
  SwitchedVolume<RainScreenVolume>(api);
  api.Class<FogRenderFeature, RendererFeature>("FogRenderFeature")
      .Constructor()
      .Field("evt", &FogRenderFeature::evt);
}

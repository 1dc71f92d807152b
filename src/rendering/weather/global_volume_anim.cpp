/*
 * Pushes the component's fields into volume parameters and the rain material on each update.
 * Numbers are replaced every time, switches just when they differ. The four Enable and Disable
 * methods change the volume's switch but not the field behind it, so the next update applies
 * rainEnabled and galaxyEnabled again.
 */
#include "rendering/weather/global_volume_anim.h"

#include "platform/base/describe.h"

using namespace engine;

namespace {

// A switch that already stands right stays with whoever set it.
void Force(BoolParameter& enable, bool on) {
  if (*enable != on) enable = BoolParameter(on);
}

}  // namespace

ENGINE_DESCRIBE(GlobalVolumeAnim) {
  ENGINE_FIELDS(dissolveValue, rotateY, Alpha, FocusPower, rainScreenMat, rainAlpha, rainSpeed,
                rainBlur, rainEnabled, galaxyEnabled);
  type.Method("EnableRainScreenEffect", &Self::EnableRainScreenEffect);
  type.Method("DisableRainScreenEffect", &Self::DisableRainScreenEffect);
  type.Method("EnableGalaxyEffect", &Self::EnableGalaxyEffect);
  type.Method("DisableGalaxyEffect", &Self::DisableGalaxyEffect);
}

void GlobalVolumeAnim::EnableRainScreenEffect() { Force(_rainScreenVolume->Enable, true); }
void GlobalVolumeAnim::DisableRainScreenEffect() { Force(_rainScreenVolume->Enable, false); }
void GlobalVolumeAnim::EnableGalaxyEffect() { Force(_galaxyVolume->Enable, true); }
void GlobalVolumeAnim::DisableGalaxyEffect() { Force(_galaxyVolume->Enable, false); }

void GlobalVolumeAnim::OnUpdate() {
  // The replacement brings its own bounds, so 0 and 1 are repeated here to match the declaration
  // in GalaxyVolume.
  _galaxyVolume->_dissolveIntensity = ClampedFloatParameter(dissolveValue, 0, 1);
  _galaxyVolume->_RotateSpeedY = FloatParameter(rotateY);
  _galaxyVolume->_Alpha = FloatParameter(Alpha);
  _zoomBlur->focusPower = ClampedFloatParameter(FocusPower, 0, 10);
  // Without a material these three values are skipped, but the switches below still apply.
  if (rainScreenMat) {
    rainScreenMat->Set("_Alpha", rainAlpha);
    rainScreenMat->Set("_T", rainSpeed);
    rainScreenMat->Set("_Blur", rainBlur);
  }
  Force(_rainScreenVolume->Enable, rainEnabled);
  Force(_galaxyVolume->Enable, galaxyEnabled);
}

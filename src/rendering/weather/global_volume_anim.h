// Turns plain fields, which clips can animate, into the settings of the galaxy, the zoom blur and
// the rain. It replaces the stack's parameters, so its values win over every profile and over what
// the game writes to them.
#pragma once

#include "rendering/blur/zoom_blur.h"
#include "rendering/weather/galaxy.h"
#include "rendering/weather/rain.h"

class GlobalVolumeAnim : public engine::SceneComponent {
  ENGINE_CLASS(GlobalVolumeAnim, engine::SceneComponent)

 public:
  void EnableRainScreenEffect();
  void DisableRainScreenEffect();
  void EnableGalaxyEffect();
  void DisableGalaxyEffect();

  float dissolveValue = 0;
  float rotateY = 0;
  float Alpha = 1;
  float FocusPower = 0;
  MaterialPtr rainScreenMat;
  float rainAlpha = 1;
  float rainSpeed = 1;
  float rainBlur = 0;
  bool rainEnabled = false;
  bool galaxyEnabled = false;

 private:
  void OnUpdate() override;

  StackVolume<GalaxyVolume> _galaxyVolume;
  StackVolume<ZoomBlur> _zoomBlur;
  StackVolume<RainScreenVolume> _rainScreenVolume;
};

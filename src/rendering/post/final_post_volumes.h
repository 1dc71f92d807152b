// The switches and settings of the final post chain, one volume component for each of its passes.
#pragma once

#include "platform/pipeline/volume_component.h"

// A bright ring that spreads from `Center` over the map and leaves it dimmed behind.
class ScanEffectVolume : public engine::VolumeComponent {
  ENGINE_CLASS(ScanEffectVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, true, true};
  engine::TextureParameter DisturbTex{this, nullptr};
  engine::Vec2Parameter Center{this, {0.5F, 0.5F}};
  engine::Vec4Parameter Disturb_Dir_Speed{this, {1, 1, 0.5F, 0.5F}};
  engine::FloatParameter DisturbIntensity{this, 0.2F};
  engine::FloatParameter ScanLenU{this, 0.68F};
  engine::FloatParameter ScanLenV{this, 1.06F};
  engine::ColorParameter ScanBrightCol{this, {0.48F, 0.68F, 1, 1}};
  engine::ColorParameter ScanDarkCol{this, {0.31F, 0.31F, 0.31F, 1}};
  engine::FloatParameter ScanLen{this, 0.1F};
  engine::ClampedFloatParameter ScanSmoothThresold{this, 0.02F, 0, 0.05F};
  engine::FloatParameter WaveRadius{this, 100};
  engine::FloatParameter WaveStrength{this, 5};
  engine::ClampedFloatParameter WaveSmoothThresold0{this, 0.016F, 0, 0.1F};
  engine::ClampedFloatParameter WaveSmoothThresold1{this, 0, 0, 0.05F};
};

// The ripple between two stages.
class TransferStageVolume : public engine::VolumeComponent {
  ENGINE_CLASS(TransferStageVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::ClampedFloatParameter _WaveProgress{this, 0, 0, 2};
  engine::ClampedFloatParameter _WaveRadius{this, 0, 0, 10};
  engine::ClampedFloatParameter _WaveStrength{this, 0, 0, 10};
  engine::ClampedFloatParameter _Amplitude{this, 0, 0, 10};
  engine::ClampedFloatParameter _WaveWidth{this, 0, 0, 1};
  engine::ClampedFloatParameter _WaveIntensity{this, 0, 0, 100};
};

class RetroFilterVolume : public engine::VolumeComponent {
  ENGINE_CLASS(RetroFilterVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::ClampedFloatParameter _Intensity{this, 0, 0, 1};
};

class BattleFlashVolume : public engine::VolumeComponent {
  ENGINE_CLASS(BattleFlashVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::ClampedFloatParameter _Intensity{this, 0, 0, 1};
};

// Blurs the map away from the player.
class MapDofVolume : public engine::VolumeComponent {
  ENGINE_CLASS(MapDofVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::ClampedFloatParameter _Range{this, 0.1F, 0, 0.5F};
  engine::ClampedFloatParameter _Smoothness{this, 1, 0, 1};
  engine::ClampedFloatParameter _RangeU{this, 1, 0, 1};
  engine::ClampedFloatParameter _RangeV{this, 1, 0, 1};
  // By how much the blur's targets are smaller than the picture.
  engine::IntParameter DownSampe{this, 2};
  engine::IntParameter Iterations{this, 1};
  // How much wider each iteration blurs than the one before.
  engine::FloatParameter BlurSpeed{this, 1};
};

// A coloured circle around the player.
class StageEffectVolume : public engine::VolumeComponent {
  ENGINE_CLASS(StageEffectVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *enable; }

  engine::BoolParameter enable{this, false};
  engine::ClampedFloatParameter range{this, 0, 0, 1};
  engine::ColorParameter color{this, engine::Color::White()};
};

class UnderWaterVolume : public engine::VolumeComponent {
  ENGINE_CLASS(UnderWaterVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::ClampedFloatParameter Intensity{this, 1, 0, 1};
};

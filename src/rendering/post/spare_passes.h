// Finished passes that none of the game's features uses yet. SparePassFeature shows them.
#pragma once

#include "rendering/common/full_screen.h"

// The switch of the ink effect. It holds no other value, so the look comes from the three
// materials alone.
class ChineseInkVolume : public engine::VolumeComponent {
  ENGINE_CLASS(ChineseInkVolume, engine::VolumeComponent)

 public:
  // Follows `Enable` alone, so the effect stays off until a scene sets it.
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
};

// Holds the same four values that the constructor of ChineseInkPass takes, in the same order.
struct ChineseInkProperties {
  ENGINE_RECORD(ChineseInkProperties)

  engine::RenderPassEvent _renderPassEvent{};
  MaterialPtr _snnMat;
  MaterialPtr _edgeDetectingMat;
  MaterialPtr _fastSurfaceBlurMat;
};

// Makes flat washes and edges of the picture, and paints it anew from both.
class ChineseInkPass : public engine::RenderPass {
 public:
  static constexpr const char* cmdTag = "ChineseInkPass";

  // The three materials have one type, so a swap still compiles: the first makes the washes, the
  // second the edges, and the third paints the picture from both.
  ChineseInkPass(engine::RenderPassEvent evt, MaterialPtr snnMat, MaterialPtr edgeDetectingMat,
                 MaterialPtr fastSurfaceBlurMat);

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  // The volume has no values to hand on.
  void SetParams() {}

 private:
  MaterialPtr _snnMat;
  MaterialPtr _edgeDetectingMat;
  MaterialPtr _fastSurfaceBlurMat;
  // Render does not look at this volume; it decides in Execute whether anything is drawn.
  StackVolume<ChineseInkVolume> _chineseInk;
};

class FishEyeVolume : public engine::VolumeComponent {
  ENGINE_CLASS(FishEyeVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  // The numbers are the start value and the two bounds. Both factors start at 0, so turning on
  // `Enable` alone hands the shader two zeros.
  engine::ClampedFloatParameter _FactorX{this, 0, 0, 0.15F};
  engine::ClampedFloatParameter _FactorY{this, 0, 0, 0.15F};
};

// Writes its factors into the material it was given. MaterialPtr is shared, so whoever else draws
// with that material sees them too.
class FishEyePass : public engine::RenderPass {
 public:
  static constexpr const char* cmdTag = "FishEyePass";

  FishEyePass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), _fishEyeMat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

 private:
  MaterialPtr _fishEyeMat;
  StackVolume<FishEyeVolume> _fishEyeVolume;
};

class MapFilterVolume : public engine::VolumeComponent {
  ENGINE_CLASS(MapFilterVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  // Starts as Clear, and reaches the shader as it stands: a scene that sets only `Enable` hands on
  // that colour.
  engine::ColorParameter Color{this, engine::Color::Clear()};
};

class MapFilterPass : public engine::RenderPass {
 public:
  MapFilterPass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), _mat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  // Needs both the material and the volume. Render calls it after Execute has tested the two.
  void SetParam();

 private:
  MaterialPtr _mat;
  StackVolume<MapFilterVolume> _mapFilterVolume;
  // Render overwrites this before it reads it, so nothing carries over from one frame to the next.
  engine::TargetId m_source;
};

class OutlineVolume : public engine::VolumeComponent {
  ENGINE_CLASS(OutlineVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  // Starts at its lower bound, 0, and goes up to 10.
  engine::ClampedFloatParameter _lineWidth{this, 0, 0, 10};
  engine::ColorParameter _col{this, engine::Color::Clear()};
};

// Sets the width and the colour on its material before the blit, so a change in the volume shows
// in the same frame.
class OutlinePass : public engine::RenderPass {
 public:
  static constexpr const char* cmdTag = "OutlinePass";

  OutlinePass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), _outlineMat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

 private:
  MaterialPtr _outlineMat;
  StackVolume<OutlineVolume> _outlineVolume;
};

// Has no switch, and does nothing where its shader is missing.
class RenderMaskPass : public engine::RenderPass {
 public:
  // Takes no material, unlike the other passes: it builds its own from a shader that it finds by
  // name.
  explicit RenderMaskPass(engine::RenderPassEvent evt);

  // The source stays until the next call; Render does not reset it.
  void SetUp(engine::TargetId source) { m_source = std::move(source); }
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

 private:
  MaterialPtr scanEffectMaskMat;
  engine::TargetId m_source;
};

// The names are listed a second time in ENGINE_ENUM, so a new kind has to go into both lists.
enum class RenderQueueKind { Opaque, Transparent };
ENGINE_ENUM(RenderQueueKind, Opaque, Transparent)

// Stored in renderer data files; nothing reads it.
struct FilterSettings {
  ENGINE_RECORD(FilterSettings)

  RenderQueueKind renderQueueType = RenderQueueKind::Opaque;
  engine::LayerMask layerMask = engine::LayerMask::All();
  int renderingLayerMask = 32;
};

// Does nothing; scene files may still name it.
class MapFinalPostPass : public engine::SceneComponent {
  ENGINE_CLASS(MapFinalPostPass, engine::SceneComponent)
};

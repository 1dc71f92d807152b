// The seven passes that finish the picture, and the feature that hands them out by camera name.
// Each does nothing while its volume is off.
#pragma once

#include <memory>

#include "rendering/common/full_screen.h"
#include "rendering/post/final_post_volumes.h"

// The one pass here that is handed its source from outside, through SetUp. Its constructor also
// takes the material before the event, the reverse of the other six.
class ScanEffectPass : public engine::RenderPass {
 public:
  ScanEffectPass(MaterialPtr mat, engine::RenderPassEvent evt)
      : RenderPass(evt), _mat(std::move(mat)) {}

  void SetUp(engine::TargetId source) { m_source = std::move(source); }
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParam();

 private:
  MaterialPtr _mat;
  StackVolume<ScanEffectVolume> scanEffectVolume;
  engine::TargetId m_source;
};

// Execute looks at the material and the volume but not at the camera, so the feature's AddPasses
// alone keeps this effect to the map's camera.
class TransferStagePass : public engine::RenderPass {
 public:
  // Passed to SubmitRender as the name of the command buffer.
  static constexpr const char* cmdTag = "TransferStagePass";

  TransferStagePass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), _mat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParams();

 private:
  MaterialPtr _mat;
  StackVolume<TransferStageVolume> _transferStageVolume;
};

// Driven by one value: `_Intensity`, from 0 to 1, is all that the volume gives the material.
class RetroFilterPass : public engine::RenderPass {
 public:
  static constexpr const char* cmdTag = "RetroFilterPass";

  RetroFilterPass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), _mat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParams();

 private:
  MaterialPtr _mat;
  StackVolume<RetroFilterVolume> _retroFilter;
};

// Queued for the combat and scene cameras and not for the map's. Its temporary target uses point
// filtering, which reads single texels without blending neighbours.
class BattleFlashPass : public engine::RenderPass {
 public:
  static constexpr const char* cmdTag = "BattleFlashPass";

  BattleFlashPass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), _mat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParams();

 private:
  MaterialPtr _mat;
  StackVolume<BattleFlashVolume> _battleFlashVolume;
};

// The material's passes 0 and 1 blur, and pass 2 mixes the sharp picture back in.
class MapDOFPass : public engine::RenderPass {
 public:
  MapDOFPass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), _mat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  // Releases its three temporary targets itself, because the blur needs them across several blits.
  // An early return added between taking and releasing them would leave them held.
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParam();

 private:
  MaterialPtr _mat;
  StackVolume<MapDofVolume> _mapDofVolume;
  // Set afresh by each Render from the camera's colour target, so it carries nothing from one run
  // to the next.
  engine::TargetId m_source;
};

// Execute holds the camera test that the feature leaves out for this pass. Its centre follows the
// player only in play mode.
class StageEffectPass : public engine::RenderPass {
 public:
  StageEffectPass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), _mat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParam();

 private:
  MaterialPtr _mat;
  StackVolume<StageEffectVolume> _stageEffectVolume;
};

// Has a single setting, which Render sends itself, so there is no separate SetParam.
class UnderWaterPass : public engine::RenderPass {
 public:
  UnderWaterPass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), _mat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

 private:
  MaterialPtr _mat;
  StackVolume<UnderWaterVolume> _volume;
  engine::TargetId m_source;
};

// The settings for one pass. Create reads the event and the material and hands them over, so
// changing either later needs another Create.
struct PostEffectProperties {
  ENGINE_RECORD(PostEffectProperties)

  // Stored but not read: the pass's volume is its switch.
  bool enable = false;
  engine::RenderPassEvent renderPassEvent{};
  MaterialPtr mat;
};

// Pairs a settings record with a pass for each effect. A new effect needs both members here, an
// entry in the field list, a line in Create and a place in AddPasses.
class FinalPostRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(FinalPostRenderFeature, engine::RendererFeature)

 public:
  PostEffectProperties scanEffectProperties;
  PostEffectProperties transferStageProperties;
  PostEffectProperties retroFilterProperties;
  PostEffectProperties battleFlashProperties;
  PostEffectProperties mapDofProperties;
  PostEffectProperties stageEffectProperties;
  PostEffectProperties underWaterProperties;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  // This and the pointers below are null until Create has run. AddPasses dereferences them without
  // a test, so Create must come first.
  std::unique_ptr<ScanEffectPass> _scanEffectPass;
  std::unique_ptr<TransferStagePass> _transferStagePass;
  std::unique_ptr<RetroFilterPass> _retroFilterPass;
  std::unique_ptr<BattleFlashPass> _battleFlashPass;
  std::unique_ptr<MapDOFPass> _mapDofPass;
  std::unique_ptr<StageEffectPass> _stageEffectPass;
  std::unique_ptr<UnderWaterPass> _underWaterPass;
};

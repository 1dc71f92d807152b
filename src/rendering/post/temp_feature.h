// The skeleton to copy for a new effect: a volume, a pass that records nothing, and their feature.
#pragma once

#include <memory>

#include "rendering/common/full_screen.h"

class TempVolume : public engine::VolumeComponent {
  ENGINE_CLASS(TempVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
};

// Render is not virtual: Execute hands the pass itself to SubmitRender, as the other full-screen
// passes do.
class TempRenderPass : public engine::RenderPass {
 public:
  static constexpr const char* cmdTag = "TempRenderPass";

  explicit TempRenderPass(engine::RenderPassEvent evt) : RenderPass(evt) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
};

class TempRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(TempRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent evt{};
  MaterialPtr mat;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  // Made by Create, which has to run before AddPasses dereferences it.
  std::unique_ptr<TempRenderPass> _tempRenderPass;
  // Tested in AddPasses, so an effect that is off is not even queued. The spare passes are queued
  // regardless and test their volumes in Execute.
  StackVolume<TempVolume> _tempVolume;
};

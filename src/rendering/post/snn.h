// The symmetric-nearest-neighbour filter, which makes every camera's picture look painted.
#pragma once

#include <memory>

#include "rendering/common/full_screen.h"

// Holds only the switch, off by default; the filter takes no strength or radius from the volume.
class SNNVolume : public engine::VolumeComponent {
  ENGINE_CLASS(SNNVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
};

// Does not look at the volume: once queued, it runs whenever it has a material.
class SNNRenderPass : public engine::RenderPass {
 public:
  static constexpr const char* cmdTag = "SNNRenderPass";

  // Inside the initialiser the parameter hides the member of the same name, so the move is from
  // the argument into the member.
  SNNRenderPass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), mat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

 private:
  MaterialPtr mat;
};

class SNNRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(SNNRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent evt{};
  // Handed to the pass in Create; a later change waits for the next Create.
  MaterialPtr mat;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<SNNRenderPass> _snnRenderPass;
  StackVolume<SNNVolume> _snnVolume;
};

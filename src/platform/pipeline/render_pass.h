// One step of a camera's frame, added by a renderer feature.
#pragma once

#include <optional>

#include "platform/base/enum_names.h"
#include "platform/pipeline/render_context.h"

namespace engine {

// The moment at which a pass runs. Any number will do; lower runs first, and equal numbers run in
// the order in which they were enqueued. Opaque geometry is drawn just before 300, transparent
// geometry just before 500, and the pipeline's post-processing runs just before 600.
enum class RenderPassEvent : int {
  BeforeRendering = 0,
  AfterOpaques = 300,
  BeforeTransparents = 450,
  AfterTransparents = 500,
  BeforePostProcessing = 550,
  AfterPostProcessing = 600,
};
ENGINE_ENUM(RenderPassEvent, BeforeRendering, AfterOpaques, BeforeTransparents, AfterTransparents,
            BeforePostProcessing, AfterPostProcessing)

// The steps are declared in the order in which they run. An exception is logged and ends that step
// alone. The buffers that steps are given are submitted for them.
class RenderPass {
 public:
  explicit RenderPass(RenderPassEvent event = RenderPassEvent::AfterOpaques) : event_(event) {}
  RenderPass(const RenderPass&) = delete;
  RenderPass& operator=(const RenderPass&) = delete;
  virtual ~RenderPass() = default;

  RenderPassEvent event() const { return event_; }
  void SetEvent(RenderPassEvent event) { event_ = event; }

  // Before the camera's first pass.
  virtual void SetUpCamera(CommandBuffer& /*cmd*/, const RenderingData& /*data*/) {}
  // Just before Execute: the place to take a target and to declare it.
  virtual void Configure(CommandBuffer& /*cmd*/, const TargetDescriptor& /*cameraTarget*/) {}
  virtual void Execute(RenderContext& context, const RenderingData& data) = 0;
  // After the camera's last pass: releases what Configure took.
  virtual void CleanUpFrame(CommandBuffer& /*cmd*/) {}
  // After every pass has had its CleanUpFrame.
  virtual void CleanUpCamera(CommandBuffer& /*cmd*/) {}
  // For the passes of the last camera of a stack.
  virtual void FinishCameraStack(CommandBuffer& /*cmd*/) {}

  // Configure, then the declared target and its clear, then Execute. For the pipeline.
  void Run(RenderContext& context, const RenderingData& data);

 protected:
  // For Configure: where this run of the pass draws renderers, in place of the camera's target.
  void DeclareTarget(TargetId target) { target_ = std::move(target); }
  // For Configure: the pass's target is cleared first; its depth and stencil too with `depth`.
  void DeclareClear(Color color, bool depth = false) { clear_ = {color, depth}; }
  // For Configure: takes a temporary target under `handle`, and declares it and its clear. A depth
  // buffer is cleared too, as it comes from the pool with whatever was last drawn.
  void DeclareTemporary(CommandBuffer& cmd, const TargetId& handle,
                        const TargetDescriptor& descriptor, Color clear = Color::Black());

 private:
  RenderPassEvent event_;
  std::optional<TargetId> target_;
  std::optional<command::Clear> clear_;
};

}  // namespace engine

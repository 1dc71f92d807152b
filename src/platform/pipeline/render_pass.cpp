/*
 * Turns what Configure declared into commands that go ahead of Execute, and afterwards points
 * drawing back at the camera's target if the pass had chosen another.
 */
#include "platform/pipeline/render_pass.h"

#include "platform/base/log.h"

namespace engine {

void RenderPass::Run(RenderContext& context, const RenderingData& data) {
  // Declarations last for one run: a Configure that declares nothing this time must not inherit
  // the previous run's target or clear.
  target_.reset();
  clear_.reset();
  const auto cmd = CommandBuffer::Take("Configure");
  Configure(*cmd, data.descriptor);
  if (target_) cmd->SetTarget(*target_);
  if (clear_) cmd->Clear(clear_->color, clear_->depth);
  if (!cmd->commands().empty()) context.Submit(*cmd);

  Guarded([&] { Execute(context, data); });

  if (!target_) return;
  const auto back = CommandBuffer::Take("Back to the camera");
  back->SetTarget(data.colorTarget);
  context.Submit(*back);
}

void RenderPass::DeclareTemporary(CommandBuffer& cmd, const TargetId& handle,
                                  const TargetDescriptor& descriptor, Color clear) {
  cmd.TakeTemporary(handle.temporary(), descriptor);
  DeclareTarget(handle);
  DeclareClear(clear, descriptor.depthBits > 0);
}

}  // namespace engine

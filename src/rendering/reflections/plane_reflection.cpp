/*
 * Draws the objects of the chosen layers into a target of its own size and format, then publishes
 * it with the position of the plane. SetUp stores the frame's values, Configure declares the
 * target from them, Execute fills it and CleanUpFrame gives it back.
 */
#include "rendering/reflections/plane_reflection.h"

#include "platform/base/describe.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

ENGINE_DESCRIBE(PlaneReflectionVolume) { ENGINE_FIELDS(Enable, ReflectionPlanePos); }

void PlaneReflectionPass::SetUp(TargetDescriptor renderTextureDescriptor,
                                TargetId renderTargetHandle, float ratio,
                                Format renderTextureFormat) {
  descriptor = renderTextureDescriptor;
  // From here on the description holds the feature's format and no longer the camera's; Configure
  // passes it on.
  descriptor.format = renderTextureFormat;
  attachmentHandle = std::move(renderTargetHandle);
  _ratio = ratio;
}

void PlaneReflectionPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  TargetDescriptor target = ScaledTarget(descriptor, _ratio, descriptor.format);
  target.filter = Filter::Point;
  // Cleared to Clear, so pixels that no object covers hold no leftovers.
  DeclareTemporary(cmd, attachmentHandle, target, Color::Clear());
}

void PlaneReflectionPass::Execute(RenderContext& context, const RenderingData&) {
  const auto cmd = CommandBuffer::Take("PlaneReflectionPass");
  // The draw goes to the context directly, while the two globals wait in `cmd` for Submit. They
  // are therefore set after the drawing, for the shaders that come later.
  context.DrawRenderers({m_ShaderTagIds}, {.layers = layerMask});
  cmd->SetGlobal("_ReflectionPlanePos", *_planeReflectionVolume->ReflectionPlanePos);
  cmd->Publish("_PlaneReflectionTexture", attachmentHandle);
  context.Submit(*cmd);
}

void PlaneReflectionPass::CleanUpFrame(CommandBuffer& cmd) { ReleaseHandle(cmd, attachmentHandle); }

ENGINE_DESCRIBE(PlaneReflectionRenderFeature) {
  ENGINE_FIELDS(_evt, ratio, renderTextureFormat, Mask);
}

void PlaneReflectionRenderFeature::Create() {
  _planeReflection = std::make_unique<PlaneReflectionPass>(_evt, Mask);
}

void PlaneReflectionRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!*_planeReflectionVolume->Enable) return;
  _planeReflection->SetUp(data.descriptor, _handle, ratio, renderTextureFormat);
  queue.Enqueue(*_planeReflection);
}

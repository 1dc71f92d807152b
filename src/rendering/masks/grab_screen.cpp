/*
 * Copies the colour target of listed cameras into a texture that lives as long as its pass, and
 * publishes it as a global. The temporary target declared beside it lasts only until the frame's
 * clean-up. A second, independent feature has a pass that draws nothing and takes effect through
 * the target it declares.
 */
#include "rendering/masks/grab_screen.h"

#include "platform/base/describe.h"
#include "platform/system/window.h"
#include "rendering/common/camera_filter.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

ENGINE_DESCRIBE(GrabScreenSettings) { ENGINE_FIELDS(UICamNameList, CamNameList, ratio); }

bool GrabScreenSettings::Lists(const RenderingData& data) const {
  // One list is enough, and a camera named in both still gets a single pass.
  return CameraIsListed(data, UICamNameList) || CameraIsListed(data, CamNameList);
}

// With the default ratio of 0.25, a window of 1920 by 1080 gives a texture of 480 by 270.
GrabScreenPass::GrabScreenPass(RenderPassEvent evt, const GrabScreenSettings& settings)
    : RenderPass(evt),
      _settings(&settings),
      _grabScreenRT(std::make_shared<RenderTexture>(
          ScaledTarget({Window::width(), Window::height()}, settings.ratio, Format::Rgba8))) {}

// The global name may still refer to the texture, so it has to be forgotten before the pass gives
// up its share.
GrabScreenPass::~GrabScreenPass() { ShaderGlobals::Forget(*_grabScreenRT); }

void GrabScreenPass::SetUp(const GrabScreenSettings& settings, TargetId renderTargetHandle,
                           TargetDescriptor renderTextureDescriptor) {
  // Keeps a pointer, so the settings must live for as long as the pass may run.
  _settings = &settings;
  attachmentHandle = std::move(renderTargetHandle);
  descriptor = renderTextureDescriptor;
}

void GrabScreenPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  DeclareTemporary(cmd, attachmentHandle,
                   ScaledTarget(descriptor, _settings->ratio, Format::Rgba8));
}

void GrabScreenPass::Execute(RenderContext& context, const RenderingData& data) {
  const auto cmd = CommandBuffer::Take("GrabScreenPass");
  // The settings are shared with the feature and could change after queuing, so the lists are
  // tested again. A camera that fails here submits an empty buffer.
  if (_settings->Lists(data)) {
    // Shrinks the picture to the texture's own size. The copy is recorded ahead of the publishing,
    // so the name refers to the new picture.
    cmd->Blit(data.colorTarget, _grabScreenRT);
    cmd->Publish("_GrabScreenTex", _grabScreenRT);
  }
  context.Submit(*cmd);
}

void GrabScreenPass::CleanUpFrame(CommandBuffer& cmd) { ReleaseHandle(cmd, attachmentHandle); }

ENGINE_DESCRIBE(GrabScreenRenderFeature) { ENGINE_FIELDS(evt, settings); }

void GrabScreenRenderFeature::Create() {
  _grabScreenPass = std::make_unique<GrabScreenPass>(evt, settings);
}

void GrabScreenRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!settings.Lists(data)) return;
  _grabScreenPass->SetUp(settings, _targetHandle, data.descriptor);
  queue.Enqueue(*_grabScreenPass);
}

using ClearPass = ClearGrabScreenRenderFeature::ClearGrabScreenRenderPass;

void ClearPass::SetUp(TargetDescriptor renderTextureDescriptor, TargetId renderTargetHandle) {
  descriptor = renderTextureDescriptor;
  attachmentHandle = std::move(renderTargetHandle);
}

void ClearPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  // The size stays fixed whatever the camera's, which keeps the extra target's memory and clearing
  // negligible.
  DeclareTemporary(cmd, attachmentHandle, {.width = 1, .height = 1, .filter = Filter::Bilinear});
}

void ClearPass::CleanUpFrame(CommandBuffer& cmd) { ReleaseHandle(cmd, attachmentHandle); }

ENGINE_DESCRIBE(ClearGrabScreenRenderFeature) { ENGINE_FIELDS(_evt); }

void ClearGrabScreenRenderFeature::Create() {
  _clearGrabScreenRenderPass = std::make_unique<ClearPass>(_evt);
}

void ClearGrabScreenRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  // This feature has no camera list: every name but this one gets the pass.
  if (data.cameraName() == kBaseCamera) return;
  _clearGrabScreenRenderPass->SetUp(data.descriptor, _targetHandle);
  queue.Enqueue(*_clearGrabScreenRenderPass);
}

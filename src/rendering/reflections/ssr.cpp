/*
 * Runs two passes of one material. Pass 0 writes the small temporary target, which is published
 * because pass 1 takes the camera's picture as its source and needs the first result by name. The
 * feature tests the volume before it queues the pass, so Execute has only the material left to
 * test.
 */
#include "rendering/reflections/ssr.h"

#include "platform/base/describe.h"
#include "platform/system/window.h"

using namespace engine;

ENGINE_DESCRIBE(SSRVolume) {
  ENGINE_FIELDS(Active, Iterations, MaxStepCount, PixelWidth, StepLen, BlurRange);
}

SSRPass::SSRPass(RenderPassEvent evt, MaterialPtr mat)
    : RenderPass(evt),
      SSRMat(std::move(mat)),
      _ssrRT(std::make_shared<RenderTexture>(TargetDescriptor{
          Window::width(), Window::height(), Format::R11G11B10, 0, Filter::Bilinear})) {}

// The texture was published as a global, which must not go on naming it once the pass is gone.
SSRPass::~SSRPass() { ShaderGlobals::Forget(*_ssrRT); }

void SSRPass::Execute(RenderContext& context, const RenderingData& data) {
  if (SSRMat) SubmitRender(*this, k_RenderTag, context, data);
}

void SSRPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  SetParams(data.camera);
  // A divisor of 2 turns 1920 by 1080 into 960 by 540.
  TakeFrameTarget(cmd, data, {.name = tempRT, .format = Format::R11G11B10, .divisor = 2});
  cmd.Blit(data.colorTarget, tempRT, *SSRMat, 0);
  cmd.Publish("_SSRPreTexture", tempRT);
  cmd.Blit(data.colorTarget, _ssrRT, *SSRMat, 1);
  cmd.Publish("_SSRTexture", _ssrRT);
  cmd.ReleaseTemporary(tempRT);
}

void SSRPass::SetParams(const Camera& camera) {
  SSRMat->Set("_Iterations", *_ssrVolume->Iterations);
  SSRMat->Set("_maxStepCount", *_ssrVolume->MaxStepCount);
  SSRMat->Set("_pixelWidth", *_ssrVolume->PixelWidth);
  SSRMat->Set("_StepLen", *_ssrVolume->StepLen);
  SSRMat->Set("_BlurRange", *_ssrVolume->BlurRange);
  // Both matrices belong to the camera being drawn, so they are set again on each call.
  SSRMat->Set("_InverseView", camera.cameraToWorld());
  SSRMat->Set("_ViewProjectionMatrix", camera.viewProjection());
}

ENGINE_DESCRIBE(SSRRenderFeature) { ENGINE_FIELDS(_evt, _mat); }

void SSRRenderFeature::Create() { _ssrPass = std::make_unique<SSRPass>(_evt, _mat); }

void SSRRenderFeature::AddPasses(PassQueue& queue, const RenderingData&) {
  if (IsOn(_ssrVolume)) queue.Enqueue(*_ssrPass);
}

/*
 * Renders the projected shadows into a reduced one-channel target and hands it to later shaders as
 * a global texture. AddPasses resets that global to white, then calls SetUp and queues the pass
 * while the volume is on. Configure declares the target from what SetUp stored, so SetUp has to
 * come first. Execute then sends the plane and light values, draws the casters and publishes the
 * target, which CleanUpFrame releases.
 */
#include "rendering/shadows/proj_shadow_feature.h"

#include "platform/base/describe.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

namespace {

const PropertyId kShadowTexture = "_ShadowRT";

}  // namespace

ENGINE_DESCRIBE(ProjShadowVolume) { ENGINE_FIELDS(Enable, OnWater, ShadowMask); }
ENGINE_DESCRIBE(EnvironmentLightVolume) { ENGINE_FIELDS(EnvironmentColor); }

ProjShadowPass::ProjShadowPass(QueueRange renderQueueRange, RenderPassEvent evt,
                               MaterialPtr blurMat)
    : RenderPass(evt), blurMat(std::move(blurMat)), m_FilteringSettings{renderQueueRange} {}

void ProjShadowPass::SetUp(TargetDescriptor renderTextureDescriptor, TargetId renderTargetHandle,
                           float ratio) {
  // The factor of 1 leaves the scaling to Configure, so the ratio counts once. At 0.5 a 1920 by
  // 1080 camera gets a 960 by 540 target; scaling here as well would halve it again.
  descriptor = ScaledTarget(renderTextureDescriptor, 1, Format::R8);
  attachmentHandle = std::move(renderTargetHandle);
  _ratio = ratio;
}

void ProjShadowPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  // The white clear makes every pixel that no caster covers read as unshadowed.
  DeclareTemporary(cmd, attachmentHandle, ScaledTarget(descriptor, _ratio, Format::R8),
                   Color::White());
}

void ProjShadowPass::Execute(RenderContext& context, const RenderingData&) {
  const auto cmd = CommandBuffer::Take(m_ProfilerTag);
  // Submitted before the draws, or the shadows would follow their lights a frame late.
  SetGlobals(*cmd);
  context.Submit(*cmd);
  // Emptied so that the second submit carries the publish alone and not the globals again.
  cmd->Reset();

  DrawShadows(context);
  cmd->Publish(kShadowTexture, attachmentHandle);
  context.Submit(*cmd);
}

void ProjShadowPass::SetGlobals(CommandBuffer& cmd) const {
  const ProjShadowVolume& volume = *_shadowVolume;
  const std::vector<Vec4>& lights = volume._ProjLightPosList;
  cmd.SetGlobal("_PlanePoint", volume._PlanePoint);
  cmd.SetGlobal("_PlaneNormal", volume._PlaneNormal);
  // A position absent from the list is not written, and its global keeps the value it had.
  if (!lights.empty()) cmd.SetGlobal("_ProjLightPos1", lights[0]);
  if (lights.size() > 1) cmd.SetGlobal("_ProjLightPos2", lights[1]);
  cmd.SetGlobal("_ProjShadowCol", volume._ProjShadowCol);
  cmd.SetGlobal("_ShadowGradient", volume._ShadowGradient);
  cmd.SetGlobal("_EnvironmentColor", *_environmentLightVolume->EnvironmentColor);
}

void ProjShadowPass::DrawShadows(RenderContext& context) {
  m_FilteringSettings.layers = *_shadowVolume->ShadowMask;
  // The water variant is one draw for all lights, and it returns before their intensities are
  // looked at.
  if (*_shadowVolume->OnWater)
    return context.DrawRenderers({{"ProjShadowOnWater"}}, m_FilteringSettings);

  const std::vector<Vec4>& lights = _shadowVolume->_ProjLightPosList;
  // The size is tested before the element is read. With a single light of w 0.8, shines(0) is true
  // and shines(1) is false without touching lights[1].
  const auto shines = [&](std::size_t light) {
    return light < lights.size() && lights[light].w > 0;
  };
  if (shines(0)) context.DrawRenderers({m_ShaderTagIds}, m_FilteringSettings);
  if (shines(1)) context.DrawRenderers({{"SecondProjShadow"}}, m_FilteringSettings);
}

void ProjShadowPass::CleanUpFrame(CommandBuffer& cmd) { ReleaseHandle(cmd, attachmentHandle); }

ENGINE_DESCRIBE(ProjShadowRenderFeature) { ENGINE_FIELDS(_renderPassEvent, blurMat, ratio); }

void ProjShadowRenderFeature::Create() {
  _projShadowPass = std::make_unique<ProjShadowPass>(QueueRange(), _renderPassEvent, blurMat);
}

void ProjShadowRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  // Done even when the volume is off, or shaders would go on sampling a target that an earlier
  // frame has released.
  ShaderGlobals::Set(kShadowTexture, Texture2D::White());
  if (!IsOn(_shadowVolume)) return;
  _projShadowPass->SetUp(data.descriptor, _shadowTargetHandle, ratio);
  queue.Enqueue(*_projShadowPass);
}

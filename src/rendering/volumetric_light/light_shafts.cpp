/*
 * Marches light at full size, blurs the result at half size and composites it over the camera's
 * picture. AddPasses hands the pass the current colour target, Configure keeps the camera's
 * descriptor, and Execute records all the blits into one command buffer. Blur leaves its final
 * result in `buffer01`, which Execute publishes for the composite.
 */
#include "rendering/volumetric_light/light_shafts.h"

#include "platform/base/describe.h"
#include "platform/scene/random.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

namespace {

using ShaftPass = VolumetricLightTutorial::VolumetricLightTutorialPass;

constexpr int kMarchPass = 0;
constexpr int kBlurPass = 1;
constexpr int kCompositePass = 2;
constexpr int kWideningBlurs = 4;

}  // namespace

ENGINE_DESCRIBE(VolumetricLightTutorial::Setting) {
  ENGINE_FIELDS(passEvent, shader, intensity, stepTimes, blurRange);
}

ShaftPass::VolumetricLightTutorialPass(const Setting& setting)
    : RenderPass(setting.passEvent), setting(setting) {
  // Without a shader the material stays null, and Execute returns before it takes a command
  // buffer.
  if (setting.shader) material = std::make_shared<Material>(setting.shader);
}

void ShaftPass::Configure(CommandBuffer&, const TargetDescriptor& cameraDescriptor) {
  dsp = cameraDescriptor;
}

void ShaftPass::Execute(RenderContext& context, const RenderingData& data) {
  if (!material || !data.camera.postProcessing) return;
  const auto cmd = CommandBuffer::Take("VolumetricLightTutorial");
  material->Set("_RandomNumber", Random::Value());
  material->Set("_Intensity", setting.intensity);
  material->Set("_StepTime", setting.stepTimes);

  cmd->TakeTemporary(temp, {dsp.width, dsp.height, dsp.format});
  cmd->Blit(cameraTarget, temp, *material, kMarchPass);
  Blur(*cmd);
  cmd->Publish("_LightTex", buffer01);
  // By now the march has been blurred into `buffer01`, so `temp` is free to hold the composite. It
  // is needed because the camera's target is read here and can be written only afterwards.
  cmd->Blit(cameraTarget, temp, *material, kCompositePass);
  cmd->Blit(temp, cameraTarget);
  for (const PropertyId target : {temp, buffer01, buffer02}) cmd->ReleaseTemporary(target);
  context.Submit(*cmd);
}

void ShaftPass::Blur(CommandBuffer& cmd) {
  for (const PropertyId buffer : {buffer01, buffer02})
    cmd.TakeTemporary(buffer, DividedTarget(dsp, 2, Format::Rgba8));
  // The first blit only brings the march down to half size; the widening starts in the loop.
  material->Set("_BlurRange", 0.0F);
  cmd.Blit(temp, buffer01, *material, kBlurPass);
  for (int i = 1; i <= kWideningBlurs; ++i) {
    // With a blurRange of 1.5 the values set are 1.5, 3, 4.5 and 6.
    material->Set("_BlurRange", setting.blurRange * static_cast<float>(i));
    cmd.Blit(buffer01, buffer02, *material, kBlurPass);
    // After the swap `buffer01` names the newest result, which is the next source and, at the end,
    // what Execute publishes. Four swaps also bring the two names back to where they began.
    std::swap(buffer01, buffer02);
  }
}

ENGINE_DESCRIBE(VolumetricLightTutorial) { ENGINE_FIELDS(setting); }

void VolumetricLightTutorial::Create() { volumeLightPass = std::make_unique<ShaftPass>(setting); }

void VolumetricLightTutorial::AddPasses(PassQueue& queue, const RenderingData& data) {
  volumeLightPass->cameraTarget = data.colorTarget;
  queue.Enqueue(*volumeLightPass);
}

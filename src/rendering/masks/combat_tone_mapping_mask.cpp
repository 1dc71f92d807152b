/*
 * Draws the renderers in the volume's layers that carry the pass's shader tag, and publishes the
 * result as a global texture. The feature checks the volume's switch and the camera's name, then
 * stores the target's description and queues the pass. The layers are not part of SetUp: the pass
 * fetches them itself while it draws.
 */
#include "rendering/masks/combat_tone_mapping_mask.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

ENGINE_DESCRIBE(CombatToneMappingVolume) { ENGINE_FIELDS(Enable, Mask); }

void CombatToneMappingPass::SetUp(TargetDescriptor renderTextureDescriptor,
                                  TargetId renderTargetHandle) {
  descriptor = renderTextureDescriptor;
  attachmentHandle = std::move(renderTargetHandle);
}

void CombatToneMappingPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  // Divides each side by three, so 1920 by 1080 becomes 640 by 360, a ninth of the pixels.
  DeclareTemporary(cmd, attachmentHandle, DividedTarget(descriptor, 3, Format::Default));
}

void CombatToneMappingPass::Execute(RenderContext& context, const RenderingData&) {
  // Must be set before the draw, which takes these settings along.
  m_FilteringSettings.layers = *CombatVolume->Mask;
  DrawMask(context, attachmentHandle,
           {"CombatToneMappingPass", {m_ShaderTagIds}, m_FilteringSettings, "_CombatRoleMask"});
}

void CombatToneMappingPass::CleanUpFrame(CommandBuffer& cmd) {
  ReleaseHandle(cmd, attachmentHandle);
}

ENGINE_DESCRIBE(CombatToneMappingRenderFeature) { ENGINE_FIELDS(_evt); }

void CombatToneMappingRenderFeature::Create() {
  _combatToneMappingPass = std::make_unique<CombatToneMappingPass>(_evt);
}

void CombatToneMappingRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!IsOn(Combatvolume) || data.cameraName() != kCombatCamera) return;
  _combatToneMappingPass->SetUp(data.descriptor, _combatToneMappingMaskHandle);
  queue.Enqueue(*_combatToneMappingPass);
}

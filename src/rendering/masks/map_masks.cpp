/*
 * Draws two separate masks for the cameras that show the map, and publishes each under its own
 * global name. Both follow one path: the feature tests the camera, SetUp stores a full-size
 * description and the handle, Configure declares a target of half that size, and Execute draws the
 * renderers with the mask's shader tags. The passes share no state, so either feature works
 * without the other.
 */
#include "rendering/masks/map_masks.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

namespace {

// Works by exclusion, so a newly added camera gets both masks unless its name is put in this list.
bool ShowsTheMap(const RenderingData& data) {
  return !CameraIsOneOf(data, {kUiCamera, kCombatCamera, kBaseCamera});
}

}  // namespace

void CustomIceRenderPass::SetUp(TargetDescriptor renderTextureDescriptor,
                                TargetId renderTargetHandle) {
  // The ratio of 1 leaves the size alone; the call is there to change the format to one 8-bit
  // channel.
  descriptor = ScaledTarget(renderTextureDescriptor, 1, Format::R8);
  attachmentHandle = std::move(renderTargetHandle);
}

void CustomIceRenderPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  // Halves each side, so 1920 by 1080 becomes 960 by 540. Scaling in SetUp as well would shrink
  // the mask twice.
  DeclareTemporary(cmd, attachmentHandle, DividedTarget(descriptor, 2, descriptor.format));
}

void CustomIceRenderPass::Execute(RenderContext& context, const RenderingData&) {
  DrawMask(context, attachmentHandle,
           {.bufferName = "Render CustomIceMask Pass",
            .drawing = {m_ShaderTagIds},
            .globalName = "_CustomIceMask"});
}

ENGINE_DESCRIBE(CustomIceRenderFeature) { ENGINE_FIELDS(evt); }

void CustomIceRenderFeature::Create() {
  _customIceRenderPass = std::make_unique<CustomIceRenderPass>(evt);
}

void CustomIceRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  // Returns before SetUp, so a skipped camera leaves the pass's stored values untouched.
  if (!ShowsTheMap(data)) return;
  _customIceRenderPass->SetUp(data.descriptor, _customIceTargetHandle);
  queue.Enqueue(*_customIceRenderPass);
}

void CustomMaskRenderPass::SetUp(TargetDescriptor renderTextureDescriptor,
                                 TargetId roleGhostHandle) {
  // Four 8-bit channels take four times the memory of the single-channel mask above at the same
  // size.
  descriptor = ScaledTarget(renderTextureDescriptor, 1, Format::Rgba8);
  _roleGhostHandle = std::move(roleGhostHandle);
}

void CustomMaskRenderPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  DeclareTemporary(cmd, _roleGhostHandle, DividedTarget(descriptor, 2, descriptor.format));
}

void CustomMaskRenderPass::Execute(RenderContext& context, const RenderingData&) {
  // The bloom-area pass uses the same buffer name, so tell the two apart by the global texture's
  // name.
  DrawMask(context, _roleGhostHandle,
           {.bufferName = "Render CustomMask Pass",
            .drawing = {{_roleGhostShaderTag}},
            .globalName = "_RoleGhostMask"});
}

ENGINE_DESCRIBE(CustomMaskRenderFeature) { ENGINE_FIELDS(evt); }

void CustomMaskRenderFeature::Create() {
  // The event is fixed here; size and handle follow with each camera's SetUp.
  _customMaskRenderPass = std::make_unique<CustomMaskRenderPass>(evt);
}

void CustomMaskRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!ShowsTheMap(data)) return;
  _customMaskRenderPass->SetUp(data.descriptor, _ghostMaskHandle);
  queue.Enqueue(*_customMaskRenderPass);
}

/*
 * Splits the work of a pass between two methods. Execute returns early unless its materials are
 * set and, where it has a volume, that volume is on; Render takes both as given and dereferences
 * them without a test. Values go from the volume into the material just before the blit that uses
 * them. The ink pass records its own chain of blits, while the others leave the trip through a
 * temporary target to BlitThrough.
 */
#include "rendering/post/spare_passes.h"

#include "platform/base/describe.h"

using namespace engine;

ENGINE_DESCRIBE(ChineseInkVolume) { ENGINE_FIELDS(Enable); }

ENGINE_DESCRIBE(ChineseInkProperties) {
  ENGINE_FIELDS(_renderPassEvent, _snnMat, _edgeDetectingMat, _fastSurfaceBlurMat);
}

ChineseInkPass::ChineseInkPass(RenderPassEvent evt, MaterialPtr snnMat,
                               MaterialPtr edgeDetectingMat, MaterialPtr fastSurfaceBlurMat)
    : RenderPass(evt),
      _snnMat(std::move(snnMat)),
      _edgeDetectingMat(std::move(edgeDetectingMat)),
      _fastSurfaceBlurMat(std::move(fastSurfaceBlurMat)) {}

void ChineseInkPass::Execute(RenderContext& context, const RenderingData& data) {
  // One missing material drops the whole effect, since Render dereferences all three.
  if (!_snnMat || !_edgeDetectingMat || !_fastSurfaceBlurMat || !IsOn(_chineseInk)) return;
  SubmitRender(*this, cmdTag, context, data);
}

void ChineseInkPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  // Rgb565 takes 16 bits a pixel and has no alpha: 32 levels of red and blue, 64 of green.
  const FrameTarget washes{"ChineseInkTempRT", Format::Rgb565};
  const FrameTarget edges{"ChineseInkedgeRT", Format::Rgb565};
  const FrameTarget copy{"fastBlurRT", Format::Rgb565};

  TakeFrameTarget(cmd, data, washes);
  cmd.Blit(data.colorTarget, washes.name, *_snnMat);
  // The last blit has a single source, so the washes and, further down, the edges are handed on by
  // global name.
  cmd.Publish("_ChineseInkTex", washes.name);

  TakeFrameTarget(cmd, data, edges);
  cmd.Blit(data.colorTarget, edges.name, *_edgeDetectingMat);
  cmd.Publish("_ChineseInkEdgeTex", edges.name);

  // The last blit writes to the colour target and so cannot read from it as well; it reads this
  // copy. Both blits above have read the same untouched picture.
  CopyFrame(cmd, data, copy);
  cmd.Blit(copy.name, data.colorTarget, *_fastSurfaceBlurMat);
  // Released after the last blit is recorded, because the published names refer to these targets
  // until then.
  for (const PropertyId name : {washes.name, edges.name, copy.name}) cmd.ReleaseTemporary(name);
}

ENGINE_DESCRIBE(FishEyeVolume) { ENGINE_FIELDS(Enable, _FactorX, _FactorY); }

void FishEyePass::Execute(RenderContext& context, const RenderingData& data) {
  if (_fishEyeMat && IsOn(_fishEyeVolume)) SubmitRender(*this, cmdTag, context, data);
}

void FishEyePass::Render(CommandBuffer& cmd, const RenderingData& data) {
  _fishEyeMat->Set("_FactorX", *_fishEyeVolume->_FactorX);
  _fishEyeMat->Set("_FactorY", *_fishEyeVolume->_FactorY);
  BlitThrough(cmd, data, *_fishEyeMat, {"fishEyeTempRT", Format::Default, Filter::Point});
}

ENGINE_DESCRIBE(MapFilterVolume) { ENGINE_FIELDS(Enable, Color); }

void MapFilterPass::Execute(RenderContext& context, const RenderingData& data) {
  if (_mat && IsOn(_mapFilterVolume)) SubmitRender(*this, "MapFilterPass", context, data);
}

void MapFilterPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  // Taken anew on each call, because the target comes with the frame's data.
  m_source = data.colorTarget;
  SetParam();
  BlitThrough(cmd, data, *_mat, {"MapFilterTempRT", Format::Default, Filter::Point}, m_source);
}

void MapFilterPass::SetParam() { _mat->Set("_Color", *_mapFilterVolume->Color); }

ENGINE_DESCRIBE(OutlineVolume) { ENGINE_FIELDS(Enable, _lineWidth, _col); }

void OutlinePass::Execute(RenderContext& context, const RenderingData& data) {
  if (_outlineMat && IsOn(_outlineVolume)) SubmitRender(*this, cmdTag, context, data);
}

void OutlinePass::Render(CommandBuffer& cmd, const RenderingData& data) {
  _outlineMat->Set("_LineWidth", *_outlineVolume->_lineWidth);
  _outlineMat->Set("_Col", *_outlineVolume->_col);
  BlitThrough(cmd, data, *_outlineMat, {"outlineTempRT", Format::Default, Filter::Point});
}

RenderMaskPass::RenderMaskPass(RenderPassEvent evt) : RenderPass(evt) {
  // Looked up once. If the shader is not found the material stays null, and Execute then does
  // nothing for as long as this pass lives.
  if (auto shader = Shader::Find("KRP/Mask/RenderScanEffectMask")) {
    scanEffectMaskMat = std::make_shared<Material>(std::move(shader));
  }
}

void RenderMaskPass::Execute(RenderContext& context, const RenderingData& data) {
  if (scanEffectMaskMat) SubmitRender(*this, "Render Mask Pass", context, data);
}

void RenderMaskPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  BlitThrough(cmd, data, *scanEffectMaskMat, {"MaskRTTemp", Format::Default, Filter::Point},
              m_source);
}

ENGINE_DESCRIBE(FilterSettings) { ENGINE_FIELDS(renderQueueType, layerMask, renderingLayerMask); }

ENGINE_DESCRIBE(MapFinalPostPass) {}

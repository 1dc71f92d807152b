/*
 * Mixes a blurred copy of the picture with a sharp one, by way of two temporary targets that both
 * passes name alike. A pass first hands the volume's values to its materials, then fills the sharp
 * and the blurred target, and at last has Combine() draw over the source. The feature queues the
 * box pass, though the component that switches it on is called DualBlur.
 */
#include "rendering/blur/combat_blur.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"

using namespace engine;

namespace {

// A 1920 x 1080 picture is blurred at 480 x 270.
constexpr int kReduction = 4;
const FrameTarget kSharp{"originTempRT", Format::DefaultHdr};
const PropertyId kBlurred = "combineBlurRTId";

void SetCombineValues(Material& combine, const DualBlur& volume, bool rounded) {
  combine.Set("_Thresold0", *volume._Thresold0);
  combine.Set("_Smoothness", *volume._Smoothness);
  combine.Set("_ViewPoint", *volume._ViewPoint);
  combine.Set("_ViewDistance", *volume._ViewDistance);
  combine.Set("_ViewHeightOffset", *volume._HeightOffset);
  combine.Set("_Rounded", rounded ? 1 : 0);
}

// Both targets must be filled by now. The sharp picture is the blit's source, and the material
// finds the blurred one as "_BlurTex".
void Combine(CommandBuffer& cmd, const Material& combine, const TargetId& destination) {
  cmd.Publish("_BlurTex", kBlurred);
  cmd.Blit(kSharp.name, destination, combine);
}

}  // namespace

ENGINE_DESCRIBE(DualBlur) {
  ENGINE_FIELDS(Enable, BlurRadius, _Thresold0, _Smoothness, _ViewPoint, _ViewDistance,
                _HeightOffset, _Rounded);
}

BoxBlurPass::BoxBlurPass(RenderPassEvent evt, MaterialPtr mat, MaterialPtr combineMat)
    : RenderPass(evt), _blurMat(std::move(mat)), _combineBlurMat(std::move(combineMat)) {}

void BoxBlurPass::Execute(RenderContext& context, const RenderingData& data) {
  // A missing material turns the pass off without a message.
  if (_blurMat && _combineBlurMat && IsOn(_blurVolume))
    SubmitRender(*this, k_RenderTag, context, data);
}

void BoxBlurPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  SetParam();
  m_source = data.colorTarget;
  CopyFrame(cmd, data, kSharp, m_source);
  TakeFrameTarget(cmd, data, {.name = kBlurred, .divisor = kReduction});
  // Has to come before Combine(), which draws over m_source.
  cmd.Blit(m_source, kBlurred, *_blurMat);
  Combine(cmd, *_combineBlurMat, m_source);
  cmd.ReleaseTemporary(kBlurred);
  cmd.ReleaseTemporary(kSharp.name);
}

void BoxBlurPass::SetParam() { SetCombineValues(*_combineBlurMat, *_blurVolume, false); }

// pyramid_ is built from _dualBlurMat, not from the moved `mat`, so _dualBlurMat has to stay
// declared before it.
DualBlurPass::DualBlurPass(RenderPassEvent evt, MaterialPtr mat, MaterialPtr combineMat,
                           MaterialPtr copyRTMat)
    : RenderPass(evt),
      _dualBlurMat(std::move(mat)),
      _combineBlurMat(std::move(combineMat)),
      _copyRTMat(std::move(copyRTMat)) {}

void DualBlurPass::Execute(RenderContext& context, const RenderingData& data) {
  if (_dualBlurMat && _combineBlurMat && IsOn(_dualBlur))
    SubmitRender(*this, k_RenderTag, context, data);
}

// Reads the target given to SetUp(), not the camera's present one, so SetUp() has to come first.
void DualBlurPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  SetParam();
  TakeFrameTarget(cmd, data, kSharp);
  if (_copyRTMat) {
    cmd.Blit(m_source, kSharp.name, *_copyRTMat);
  } else {
    cmd.Blit(m_source, kSharp.name);
  }
  // The result has the full size; the pyramid starts from the quarter-size copy taken next.
  TakeFrameTarget(cmd, data, {kBlurred, Format::DefaultHdr});
  CopyFrame(cmd, data, {TempTargetId, Format::DefaultHdr, Filter::Bilinear, kReduction}, m_source);

  // Set at each recording, since one pass may serve cameras of different sizes. The division
  // matches that of TakeFrameTarget(), so the first level is as large as the copy.
  pyramid_.w = data.camera.pixelWidth() / kReduction;
  pyramid_.h = data.camera.pixelHeight() / kReduction;
  pyramid_.RecordPyramid(cmd, TempTargetId, kBlurred);
  Combine(cmd, *_combineBlurMat, m_source);

  // RecordPyramid() leaves its levels taken.
  pyramid_.ReleaseLevels(cmd);
  for (const PropertyId name : {TempTargetId, kBlurred, kSharp.name}) cmd.ReleaseTemporary(name);
}

void DualBlurPass::SetParam() {
  _dualBlurMat->Set(_OffsetId, *_dualBlur->BlurRadius);
  SetCombineValues(*_combineBlurMat, *_dualBlur, *_dualBlur->_Rounded);
}

ENGINE_DESCRIBE(BlurRenderFeature) { ENGINE_FIELDS(_RenderPassEvent, Mat, CombineMat); }

void BlurRenderFeature::Create() {
  // The pass gets the event and materials as they are now; assigning the fields later does not
  // reach it.
  _boxBlurPass = std::make_unique<BoxBlurPass>(_RenderPassEvent, Mat, CombineMat);
}

void BlurRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (data.cameraName() == kCombatCamera && IsOn(_dualBlur)) queue.Enqueue(*_boxBlurPass);
}

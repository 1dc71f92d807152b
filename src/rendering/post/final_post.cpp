/*
 * Queues and runs up to seven full-screen effects over a camera's picture. The feature builds the
 * passes once from its properties and then picks by camera name which ones to queue. Each pass
 * follows the same path: Execute returns early without a material or with its volume off,
 * SubmitRender calls back into Render, and Render copies the volume's values into the material
 * before it blits. Because the values are copied at each run, a change in a volume needs no new
 * pass.
 */
#include "rendering/post/final_post.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/system/window.h"
#include "rendering/common/camera_filter.h"
#include "rendering/host_view.h"

using namespace engine;

namespace {

// A ceiling on the blur loop whatever the volume holds: a setting of 25 gives 10 rounds, and 0 or
// a negative number gives none.
constexpr int kMaxDofIterations = 10;

// Fits the passes whose constructor takes the event first and the material second. ScanEffectPass
// takes them the other way round, so Create builds it by hand.
template <class Pass>
std::unique_ptr<Pass> MakePass(const PostEffectProperties& properties) {
  return std::make_unique<Pass>(properties.renderPassEvent, properties.mat);
}

}  // namespace

void ScanEffectPass::Execute(RenderContext& context, const RenderingData& data) {
  // The camera's name is tested here as well as in AddPasses, so letting another camera have this
  // effect means changing both places.
  if (!_mat || !IsOn(scanEffectVolume) || data.cameraName() != kMapCamera) return;
  SubmitRender(*this, "ScanEffect Render Feature", context, data);
}

void ScanEffectPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  _mat->Set("_CameraSize", data.camera.orthographicSize);
  SetParam();
  // `m_source` is whatever SetUp stored last, so SetUp has to be called before each run. The other
  // passes need no such call.
  BlitThrough(cmd, data, *_mat, {"ScanEffectRT", Format::R11G11B10}, m_source);
}

// Dereferences the material and the volume without a test and relies on the checks in Execute. The
// same holds for the other passes' SetParam and SetParams.
void ScanEffectPass::SetParam() {
  const ScanEffectVolume& volume = *scanEffectVolume;
  _mat->Set("_DisturbTex", *volume.DisturbTex);
  _mat->Set("_Center", *volume.Center);
  _mat->Set("_Disturb_Dir_Speed", *volume.Disturb_Dir_Speed);
  _mat->Set("_DisturbIntensity", *volume.DisturbIntensity);
  _mat->Set("_ScanLenU", *volume.ScanLenU);
  _mat->Set("_ScanLenV", *volume.ScanLenV);
  _mat->Set("_ScanBrightCol", *volume.ScanBrightCol);
  _mat->Set("_ScanDarkCol", *volume.ScanDarkCol);
  _mat->Set("_ScanLen", *volume.ScanLen);
  _mat->Set("_ScanSmoothThresold", *volume.ScanSmoothThresold);
  _mat->Set("_WaveRadius", *volume.WaveRadius);
  _mat->Set("_WaveStrength", *volume.WaveStrength);
  _mat->Set("_WaveSmoothThresold0", *volume.WaveSmoothThresold0);
  _mat->Set("_WaveSmoothThresold1", *volume.WaveSmoothThresold1);
  // Taken from the window and not from the camera's target, whose size may differ.
  _mat->Set("_ScreenSize_Manual", Window::size());
}

void TransferStagePass::Execute(RenderContext& context, const RenderingData& data) {
  if (_mat && IsOn(_transferStageVolume)) SubmitRender(*this, cmdTag, context, data);
}

void TransferStagePass::Render(CommandBuffer& cmd, const RenderingData& data) {
  SetParams();
  // Rgb565 takes two bytes a pixel but has no alpha channel, so alpha does not survive the trip
  // through this target.
  BlitThrough(cmd, data, *_mat, {"TransferStageTempRT", Format::Rgb565});
}

void TransferStagePass::SetParams() {
  const TransferStageVolume& volume = *_transferStageVolume;
  _mat->Set("_WaveRadius", *volume._WaveRadius);
  _mat->Set("_WaveStrength", *volume._WaveStrength);
  _mat->Set("_WaveProgress", *volume._WaveProgress);
  _mat->Set("_Amplitude", *volume._Amplitude);
  _mat->Set("_WaveWidth", *volume._WaveWidth);
  _mat->Set("_WaveIntensity", *volume._WaveIntensity);
}

void RetroFilterPass::Execute(RenderContext& context, const RenderingData& data) {
  if (_mat && IsOn(_retroFilter)) SubmitRender(*this, cmdTag, context, data);
}

void RetroFilterPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  SetParams();
  BlitThrough(cmd, data, *_mat, {"RetroFilterTempRT", Format::Rgb565});
}

void RetroFilterPass::SetParams() { _mat->Set("_Intensity", *_retroFilter->_Intensity); }

void BattleFlashPass::Execute(RenderContext& context, const RenderingData& data) {
  if (_mat && IsOn(_battleFlashVolume)) SubmitRender(*this, cmdTag, context, data);
}

void BattleFlashPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  SetParams();
  BlitThrough(cmd, data, *_mat, {"BattleFlashTempRT", Format::Rgb565, Filter::Point});
}

void BattleFlashPass::SetParams() { _mat->Set("_Intensity", *_battleFlashVolume->_Intensity); }

void MapDOFPass::Execute(RenderContext& context, const RenderingData& data) {
  if (_mat && IsOn(_mapDofVolume)) SubmitRender(*this, "MapDofPass", context, data);
}

// Keeps a sharp copy of the picture, blurs a smaller one back and forth between two targets, and
// lets the material's last pass combine them on the camera's target.
void MapDOFPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  const MapDofVolume& volume = *_mapDofVolume;
  const FrameTarget sharp{"MapDofTempRT", Format::DefaultHdr};
  // Both blur targets share one scale so that the picture can move between them unchanged in size.
  // With DownSampe at 2, a picture of 1920 by 1080 is blurred at 960 by 540.
  const FrameTarget blurred{"destination0", Format::DefaultHdr, Filter::Bilinear,
                            *volume.DownSampe};
  const FrameTarget halfway{"destination1", Format::DefaultHdr, Filter::Bilinear,
                            *volume.DownSampe};

  _mat->Set("_CameraSize", data.camera.orthographicSize);
  SetParam();
  m_source = data.colorTarget;
  // Copied before anything is written to the camera's target. The published name is how the
  // material reaches this copy, since the last blit passes only the blurred one.
  CopyFrame(cmd, data, sharp, m_source);
  cmd.Publish("_OriginCameraColorTarget", sharp.name);

  CopyFrame(cmd, data, blurred, m_source);
  for (int i = 0; i < std::min(*volume.Iterations, kMaxDofIterations); ++i) {
    // Grows by BlurSpeed each round from a fixed start of 1: with BlurSpeed at 1.5, the first
    // three rounds compute 1, 2.5 and 4.
    _mat->Set("_BlurSize", *volume.BlurSpeed * static_cast<float>(i) + 1);
    // Pass 0 goes from `blurred` to `halfway` and pass 1 comes back, so the result ends in
    // `blurred` after any number of rounds, even none. Each target is released once it has been
    // read and taken again when it is next written, so every round starts and ends with `blurred`
    // held and `halfway` free.
    TakeFrameTarget(cmd, data, halfway);
    cmd.Blit(blurred.name, halfway.name, *_mat, 0);
    cmd.ReleaseTemporary(blurred.name);
    TakeFrameTarget(cmd, data, blurred);
    cmd.Blit(halfway.name, blurred.name, *_mat, 1);
    cmd.ReleaseTemporary(halfway.name);
  }

  // The first write to the camera's target. `sharp` may be released only after this blit, which
  // still reads it.
  cmd.Blit(blurred.name, m_source, *_mat, 2);
  cmd.ReleaseTemporary(blurred.name);
  cmd.ReleaseTemporary(sharp.name);
}

void MapDOFPass::SetParam() {
  const MapDofVolume& volume = *_mapDofVolume;
  _mat->Set("_Range", *volume._Range);
  _mat->Set("_Smoothness", *volume._Smoothness);
  _mat->Set("_RangeU", *volume._RangeU);
  _mat->Set("_RangeV", *volume._RangeV);
  _mat->Set("_PlayerPos", HostView::PlayerOnScreen());
}

void StageEffectPass::Execute(RenderContext& context, const RenderingData& data) {
  // This pass is queued for every camera, so the name test here is all that confines it to these
  // two.
  if (!_mat || !IsOn(_stageEffectVolume) || !CameraIsOneOf(data, {kMapCamera, kMapCam})) return;
  SubmitRender(*this, "StageEffect Render Feature", context, data);
}

void StageEffectPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  SetParam();
  BlitThrough(cmd, data, *_mat, {"StageEffectRT", Format::R11G11B10});
}

void StageEffectPass::SetParam() {
  _mat->Set("_Color", *_stageEffectVolume->color);
  _mat->Set("_Range", *_stageEffectVolume->range);
  // Outside play mode the player's position is not asked for, and the centre is 0.5 on both axes,
  // the middle of the picture.
  _mat->Set("_Center", RenderPipeline::playMode ? HostView::PlayerOnScreen() : Vec2(0.5F));
}

void UnderWaterPass::Execute(RenderContext& context, const RenderingData& data) {
  if (_mat && IsOn(_volume)) SubmitRender(*this, "UnderWaterPass", context, data);
}

void UnderWaterPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  m_source = data.colorTarget;
  _mat->Set("_Intensity", *_volume->Intensity);
  BlitThrough(cmd, data, *_mat, {"UnderWaterRT", Format::DefaultHdr}, m_source);
}

ENGINE_DESCRIBE(PostEffectProperties) { ENGINE_FIELDS(enable, renderPassEvent, mat); }

ENGINE_DESCRIBE(FinalPostRenderFeature) {
  ENGINE_FIELDS(scanEffectProperties, transferStageProperties, retroFilterProperties,
                battleFlashProperties, mapDofProperties, stageEffectProperties,
                underWaterProperties);
}

void FinalPostRenderFeature::Create() {
  _scanEffectPass = std::make_unique<ScanEffectPass>(scanEffectProperties.mat,
                                                     scanEffectProperties.renderPassEvent);
  _transferStagePass = MakePass<TransferStagePass>(transferStageProperties);
  _retroFilterPass = MakePass<RetroFilterPass>(retroFilterProperties);
  _battleFlashPass = MakePass<BattleFlashPass>(battleFlashProperties);
  _mapDofPass = MakePass<MapDOFPass>(mapDofProperties);
  _stageEffectPass = MakePass<StageEffectPass>(stageEffectProperties);
  _underWaterPass = MakePass<UnderWaterPass>(underWaterProperties);
}

// Chooses by camera name alone. The volumes are tested later, in Execute, so a queued pass may
// still draw nothing.
void FinalPostRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (data.cameraName() == kMapCamera) {
    _scanEffectPass->SetUp(data.colorTarget);
    queue.Enqueue(*_scanEffectPass);
    queue.Enqueue(*_transferStagePass);
    queue.Enqueue(*_retroFilterPass);
    queue.Enqueue(*_mapDofPass);
    queue.Enqueue(*_underWaterPass);
  }
  if (CameraIsOneOf(data, {kCombatCamera, kSceneCamera})) queue.Enqueue(*_battleFlashPass);
  // Queued without a name test because StageEffectPass checks the camera itself.
  queue.Enqueue(*_stageEffectPass);
}

/*
 * Records a blur that halves the picture level by level and then enlarges it again.
 * RecordPyramid() takes the levels and draws through them, and ReleaseLevels() gives them back
 * once the result is drawn. DualBlur() wraps both and publishes the result.
 */
#include "rendering/blur/dual_blur.h"

#include <algorithm>

using namespace engine;

namespace {

// These have to match the order of the passes in the blur material.
constexpr int kDownPass = 0;
constexpr int kUpPass = 1;

}  // namespace

DualBlurData::DualBlurData(int levels, MaterialPtr mat)
    : blurMat(std::move(mat)), sampleCount(levels) {
  if (levels < 2) throw Error("a dual blur needs at least 2 levels, not {}", levels);
  for (int i = 0; i < levels; ++i) {
    downSampleRTs.emplace_back("_DownSampleRTId" + std::to_string(i));
    upSampleRTs.emplace_back("_UpSampleRTId" + std::to_string(i));
  }
}

void DualBlurData::RecordPyramid(CommandBuffer& cmd, TargetId source,
                                 const TargetId& result) const {
  // From 480 x 270, three levels measure 480 x 270, 240 x 135 and 120 x 67. The limit of 1 below
  // keeps a small picture from reaching size 0.
  TargetDescriptor level = HdrTarget(w, h);
  for (int i = 0; i < sampleCount; ++i) {
    cmd.TakeTemporary(downSampleRTs.at(i), level);
    cmd.TakeTemporary(upSampleRTs.at(i), level);
    cmd.Blit(source, downSampleRTs[i], *blurMat, kDownPass);
    source = downSampleRTs[i];
    level = HdrTarget(std::max(level.width / 2, 1), std::max(level.height / 2, 1));
  }
  // Starts one above the smallest level, which is the source now.
  for (int i = sampleCount - 2; i >= 0; --i) {
    cmd.Blit(source, upSampleRTs[i], *blurMat, kUpPass);
    source = upSampleRTs[i];
  }
  cmd.Blit(source, result, *blurMat, kDownPass);
}

void DualBlurData::ReleaseLevels(CommandBuffer& cmd) const {
  for (int i = 0; i < sampleCount; ++i) {
    cmd.ReleaseTemporary(downSampleRTs.at(i));
    cmd.ReleaseTemporary(upSampleRTs.at(i));
  }
}

void CommonDualBlur::DualBlur(CommandBuffer& cmd, const DualBlurData& data, const TargetId& source,
                              PropertyId destination, PropertyId globalTexName) {
  // Needs a material, and w and h set beforehand.
  data.blurMat->Set("_Offset", data.blurRadius);
  cmd.Blit(source, destination);
  cmd.TakeTemporary(kResult, HdrTarget(data.w, data.h));
  data.RecordPyramid(cmd, destination, kResult);
  cmd.Publish(globalTexName, kResult);
  data.ReleaseLevels(cmd);
}

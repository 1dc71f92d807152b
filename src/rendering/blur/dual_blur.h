// The dual-filter blur: down a pyramid of ever smaller targets with a material's pass 0, and up
// again with its pass 1.
#pragma once

#include <vector>

#include "rendering/common/full_screen.h"

// What all the blur's targets are but for their size.
inline engine::TargetDescriptor HdrTarget(int width, int height) {
  return {width, height, engine::Format::DefaultHdr, 0, engine::Filter::Bilinear};
}

struct DualBlurData {
  // Throws for fewer than two levels, which would have no way up.
  DualBlurData(int levels, MaterialPtr mat);

  // Blurs `source` into `result` through the levels, which stay taken.
  void RecordPyramid(engine::CommandBuffer& cmd, engine::TargetId source,
                     const engine::TargetId& result) const;
  void ReleaseLevels(engine::CommandBuffer& cmd) const;

  MaterialPtr blurMat;
  float blurRadius = 1;
  // The size of the first level.
  int w = 1;
  int h = 1;
  int sampleCount;
  std::vector<engine::PropertyId> downSampleRTs;
  std::vector<engine::PropertyId> upSampleRTs;
};

struct CommonDualBlur {
  CommonDualBlur() = delete;

  // The temporary target that holds the result. It is the caller's to release.
  static constexpr const char* kResult = "DualBlurResultRT";

  // Publishes the blurred `source` as `globalTexName`. `destination` is scratch space that the
  // caller has taken at the size of the first level.
  static void DualBlur(engine::CommandBuffer& cmd, const DualBlurData& data,
                       const engine::TargetId& source, engine::PropertyId destination,
                       engine::PropertyId globalTexName);
};

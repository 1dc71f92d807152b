// Colour grading through a look-up table: the pipeline's own post-processing.
#pragma once

#include "platform/pipeline/volume_component.h"

namespace engine {

class CommandBuffer;

class ColorLookup : public VolumeComponent {
  ENGINE_CLASS(ColorLookup, VolumeComponent)

 public:
  bool IsActive() const override { return *texture && *contribution > 0; }

  // Records the grading of the camera's picture.
  void Apply(CommandBuffer& cmd) const;

  // N square slices of N x N side by side. Red grows to the right within a slice, green upwards,
  // and blue from slice to slice.
  TextureParameter texture{this, nullptr};
  ClampedFloatParameter contribution{this, 1, 0, 1};
};

}  // namespace engine

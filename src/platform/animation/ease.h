// Easing: how the progress of an animation is spread over its time.
#pragma once

#include "platform/base/enum_names.h"

namespace engine {

// "In" starts slowly, "Out" ends slowly. Default is OutQuad.
enum class Ease {
  Default,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InCircular,
  OutCircular,
  InOutCircular,
  InBack,
  OutBack,
  InOutBack,
};
ENGINE_ENUM(Ease, Default, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
            OutCubic, InOutCubic, InCircular, OutCircular, InOutCircular, InBack, OutBack,
            InOutBack)

// The progress at `time` (clamped to 0..1): exactly 0 at the start and 1 at the end. The Back
// kinds leave that range in between.
float Eased(Ease ease, float time);

}  // namespace engine

// Places where the game keeps a value. The host reads neither.
#pragma once

#include "platform/scene/scene_component.h"

class DebugMessage : public engine::SceneComponent {
  ENGINE_CLASS(DebugMessage, engine::SceneComponent)

 public:
  static engine::Handle<DebugMessage> Instance;
};

struct CameraInformation {
  static inline bool isFrontCamera = true;
};

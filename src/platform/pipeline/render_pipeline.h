// Draws the cameras at the end of each frame. docs/pipeline.md walks through one.
#pragma once

#include <memory>

#include "platform/base/signal.h"
#include "platform/pipeline/renderer_feature.h"
#include "platform/scene/scene_component.h"

namespace engine {

// A quality level: game code swaps these at run time.
class PipelineAsset : public Asset {
  ENGINE_CLASS(PipelineAsset, Asset)

 public:
  // For the cameras that name none of their own.
  std::shared_ptr<RendererData> rendererData;
  // Cameras draw at this fraction of the screen's size, held within 0.1 to 2, and the picture is
  // stretched over the screen. A camera with a target of its own is not scaled.
  float renderScale = 1;
};

class RenderPipeline {
 public:
  // Null draws at full size and without features.
  static const std::shared_ptr<PipelineAsset>& asset();
  static void SetAsset(std::shared_ptr<PipelineAsset> asset);

  // Off while a scene is being authored rather than played. Effects then do without the game.
  static inline bool playMode = true;

  // Raised after all cameras, for what lies over the whole picture. The handlers record into the
  // buffer, whose target is the screen; world x and y are pixels from the bottom left.
  static Signal<CommandBuffer&>& overlays();

  // Draws every camera and the overlays. The frame loop calls it while a window is open.
  static void RenderFrame();
  // Draws `base` and the cameras of its stack. Throws without an open window.
  static void RenderStack(Camera& base);
};

// Lets a scene say which pipeline asset it is drawn with, for as long as the component lives.
class PipelineChoice : public SceneComponent {
  ENGINE_CLASS(PipelineChoice, SceneComponent)

 public:
  std::shared_ptr<PipelineAsset> asset;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace engine

// Components that show an audio/video stream on their object. The last picture stays when the
// stream stops.
#pragma once

#include <memory>
#include <string>

#include "platform/audio_video/av_engine.h"
#include "platform/scene/scene_component.h"

namespace engine {

class StreamSurface : public SceneComponent {
  ENGINE_CLASS(StreamSurface, SceneComponent)

 public:
  std::string streamId;
  std::weak_ptr<AvEngine> source;

 private:
  void OnUpdate() override;
  virtual void Show(std::shared_ptr<Texture> picture) = 0;
};

// As the main texture of the own material of the object's renderer.
class RendererStreamSurface : public StreamSurface {
  ENGINE_CLASS(RendererStreamSurface, StreamSurface)

  void Show(std::shared_ptr<Texture> picture) override;
};

// On the object's TextureWidget.
class WidgetStreamSurface : public StreamSurface {
  ENGINE_CLASS(WidgetStreamSurface, StreamSurface)

  void Show(std::shared_ptr<Texture> picture) override;
};

}  // namespace engine

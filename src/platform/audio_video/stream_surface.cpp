/*
 * On each update a surface asks its engine for the stream's current picture and hands it to the
 * subclass, which puts it on a material or a widget. An expired source or a null picture leaves
 * the object as it is.
 */
#include "platform/audio_video/stream_surface.h"

#include "platform/base/describe.h"
#include "platform/pipeline/renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/texture_widget.h"

namespace engine {

ENGINE_DESCRIBE(StreamSurface) { ENGINE_FIELDS(streamId); }
ENGINE_DESCRIBE(RendererStreamSurface) {}
ENGINE_DESCRIBE(WidgetStreamSurface) {}

void StreamSurface::OnUpdate() {
  const auto service = source.lock();
  if (auto picture = service ? service->Picture(streamId) : nullptr) Show(std::move(picture));
}

void RendererStreamSurface::Show(std::shared_ptr<Texture> picture) {
  auto* renderer = object().GetComponent<Renderer>();
  if (const auto material = renderer ? renderer->material() : nullptr)
    material->Set("_MainTex", std::move(picture));
}

void WidgetStreamSurface::Show(std::shared_ptr<Texture> picture) {
  auto* widget = object().GetComponent<TextureWidget>();
  // The engine may hand out the same texture repeatedly, so SetTexture runs only for a different
  // pointer.
  if (widget && widget->texture() != picture) widget->SetTexture(std::move(picture));
}

}  // namespace engine

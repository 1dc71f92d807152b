// Small components for the widgets of a canvas.
#pragma once

#include <functional>

#include "platform/animation/video_player.h"
#include "platform/ui/mesh_effect.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/texture_widget.h"

// Shows its object's video on its object's image, which it sizes to cover the canvas.
class PlayVideoOnUI : public engine::SceneComponent {
  ENGINE_CLASS(PlayVideoOnUI, engine::SceneComponent)

 public:
  engine::Handle<engine::VideoPlayer> videoPlayer;
  engine::Handle<engine::TextureWidget> rawImage;
  // The video's width and height.
  engine::Vec2 textureOriginSize{720, 1280};

 private:
  void OnStart() override;
  void OnUpdate() override;
};

// Colours a text from its lowest vertex to its highest.
class FontGradient : public engine::MeshEffect {
  ENGINE_CLASS(FontGradient, engine::MeshEffect)

 public:
  void Modify(std::span<engine::Vertex> vertices) override;

  engine::Color topColor() const { return topColor_.ToColor(); }
  engine::Color bottomColor() const { return bottomColor_.ToColor(); }
  void SetTopColor(engine::Color color);
  void SetBottomColor(engine::Color color);

  // Stored with scenes and not read: the gradient always sets the alpha too.
  bool useGraphicAlpha = true;

 private:
  engine::Pixel topColor_{255, 255, 255, 255};
  engine::Pixel bottomColor_{0, 0, 0, 255};
};

// Hands the drags of its widget to the game.
class DragHandler : public engine::PointerHandler {
  ENGINE_CLASS(DragHandler, engine::PointerHandler)

 public:
  using Action = std::function<void(const engine::PointerEvent&)>;

  Action OnBeginDragHandler;
  Action OnDragHandler;
  Action OnEndDragHandler;

 private:
  void OnDragStart(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnDragEnd(const engine::PointerEvent& event) override;
};

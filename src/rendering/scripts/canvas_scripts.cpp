/*
 * Fits a video to its canvas and feeds it to an image, colours text by height, and passes drags on
 * to callbacks. The three components share no state.
 */
#include "rendering/scripts/canvas_scripts.h"

#include <algorithm>
#include <cmath>

#include "platform/base/describe.h"
#include "platform/ui/widget_root.h"

using namespace engine;

namespace {

// The smallest size in whole units that has the shape of `picture` and covers `canvas`.
Vec2 Cover(Vec2 canvas, Vec2 picture) {
  // The picture is wider in shape than the canvas, so the height decides. A picture of 720 by 1280
  // on a canvas of 1080 by 2400 (0.5625 against 0.45) becomes 1350 by 2400.
  if (picture.x / picture.y > canvas.x / canvas.y) {
    const float height = std::ceil(canvas.y);
    return {std::ceil(picture.x * height / picture.y), height};
  }
  // Here the width decides: on a canvas of 1080 by 1440 the same picture becomes 1080 by 1920.
  const float width = std::ceil(canvas.x);
  return {width, std::ceil(picture.y * width / picture.x)};
}

// The cast drops the fraction: halfway from 0 to 255 is 127.
Pixel Blend(Pixel bottom, Pixel top, float t) {
  const auto channel = [t](float from, float to) {
    return static_cast<std::uint8_t>(Lerp(from, to, Clamp01(t)));
  };
  return {channel(bottom.r, top.r), channel(bottom.g, top.g), channel(bottom.b, top.b),
          channel(bottom.a, top.a)};
}

// Takes a copy, because the action may replace itself.
void Forward(DragHandler::Action action, const PointerEvent& event) {
  if (action) action(event);
}

}  // namespace

ENGINE_DESCRIBE(PlayVideoOnUI) { ENGINE_FIELDS(videoPlayer, rawImage, textureOriginSize); }

// Not in OnCreate: a canvas has its size only once it is enabled.
void PlayVideoOnUI::OnStart() {
  // Replaces whatever the scene stored in the two handles.
  videoPlayer = object().RequireComponent<VideoPlayer>();
  rawImage = object().RequireComponent<TextureWidget>();
  const Canvas* canvas = object().GetComponentAbove<Canvas>();
  if (!canvas) throw Error("the video \"{}\" is not on a canvas", object().path());
  // Cover divides by both values, so zero must not get through. Written as a negation, the test
  // turns away NaN too.
  if (!(textureOriginSize.x > 0 && textureOriginSize.y > 0))
    throw Error("the video \"{}\" cannot be {}", object().path(), ToString(textureOriginSize));
  rawImage->SetSize(Cover(canvas->size(), textureOriginSize));
}

void PlayVideoOnUI::OnUpdate() {
  // Waits until the player has a texture; after that the image is touched only when the texture
  // changes.
  if (!videoPlayer || !rawImage || !videoPlayer->texture()) return;
  if (rawImage->texture() != videoPlayer->texture()) rawImage->SetTexture(videoPlayer->texture());
}

ENGINE_DESCRIBE(FontGradient) {
  type.Property("topColor", &FontGradient::topColor, &FontGradient::SetTopColor);
  type.Property("bottomColor", &FontGradient::bottomColor, &FontGradient::SetBottomColor);
  ENGINE_FIELDS(useGraphicAlpha);
}

void FontGradient::SetTopColor(Color color) {
  // Kept at eight bits a channel, so topColor() may return a slightly different colour.
  topColor_ = Pixel::From(color);
  Refresh();
}

void FontGradient::SetBottomColor(Color color) {
  bottomColor_ = Pixel::From(color);
  Refresh();
}

void FontGradient::Modify(std::span<Vertex> vertices) {
  // With no vertices the search below would return the end, which must not be dereferenced.
  if (!running() || vertices.empty()) return;
  const auto [lowest, highest] = std::minmax_element(
      vertices.begin(), vertices.end(),
      [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
  const float height = highest->position.y - lowest->position.y;
  for (Vertex& vertex : vertices) {
    // For vertices from 10 to 30, one at 25 gets 0.75. A flat text has no height to divide by and
    // takes the bottom colour throughout.
    const float t = height > 0 ? (vertex.position.y - lowest->position.y) / height : 0;
    vertex.color = Blend(bottomColor_, topColor_, t).ToColor();
  }
}

ENGINE_DESCRIBE(DragHandler) {}

void DragHandler::OnDragStart(const PointerEvent& event) { Forward(OnBeginDragHandler, event); }
void DragHandler::OnDrag(const PointerEvent& event) { Forward(OnDragHandler, event); }
void DragHandler::OnDragEnd(const PointerEvent& event) { Forward(OnEndDragHandler, event); }

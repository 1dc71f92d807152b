// Some scene scripts do nothing until the game calls them. In the effects scenes, these components
// play the game's part.

#include <array>
#include <cmath>

#include "platform/base/describe.h"
#include "rendering/scripts/canvas_scripts.h"
#include "rendering/scripts/material_animators.h"
#include "rendering/scripts/radar.h"
#include "rendering/scripts/shader_feeds.h"
#include "rendering/scripts/yi_bi_hua_util.h"

using namespace engine;

namespace {

// Raises the building at once and then over and over. With a duration of 1, a rise starts at
// second 0, and after a wait of 2 seconds here and 1 more in WaitTween the next starts at second
// 3.
class RaiseBuilding : public SceneComponent {
  ENGINE_CLASS(RaiseBuilding, SceneComponent)

  void OnStart() override { StartTask(RaiseAgainAndAgain()); }

  FrameTask RaiseAgainAndAgain() {
    const Handle building = object().RequireComponent<BuildingController>();
    const auto material = object().RequireComponent<MeshRenderer>().commonMaterial();
    building->Tween(material);
    for (;;) {
      // Longer than the rise itself, so the previous tween has run its time before WaitTween puts
      // the value back.
      co_await Seconds(building->duration + 1);
      co_await building->WaitTween(material);
    }
  }
};
ENGINE_DESCRIBE(RaiseBuilding) {}

// Feeds fixed scores to the radar on the same object. This has to come after the radar has built
// its vertices, since building sets each value to 1.
class RadarScores : public SceneComponent {
  ENGINE_CLASS(RadarScores, SceneComponent)

  void OnStart() override {
    std::vector<Vec3>& vertices = object().RequireComponent<Radar>().vertices;
    // Vertex 0 is the centre, so score 0 goes to vertex 1. Surplus scores are ignored, and axes
    // without a score keep their value.
    for (size_t axis = 0; axis < scores.size() && axis + 1 < vertices.size(); ++axis)
      vertices[axis + 1].z = scores[axis];
  }

  std::vector<float> scores;
};
ENGINE_DESCRIBE(RadarScores) { ENGINE_FIELDS(scores); }

class FollowDrag : public SceneComponent {
  ENGINE_CLASS(FollowDrag, SceneComponent)

  void OnStart() override {
    const Handle<Widget> widget = object().RequireComponent<Widget>();
    object().RequireComponent<DragHandler>().OnDragHandler = [widget](const PointerEvent& drag) {
      // ScreenToLocal maps points, but a delta is a distance; subtracting the mapped origin
      // cancels the offset. If local were screen / 2 - 100, a delta of 10 would give -95 + 100 =
      // 5.
      const Vec2 way = widget->ScreenToLocal(drag.delta) - widget->ScreenToLocal(Vec2(0));
      widget->transform().SetLocalPosition(widget->transform().localPosition() + Vec3(way, 0));
    };
  }
};
ENGINE_DESCRIBE(FollowDrag) {}

// Paints what is dragged over its image. Points are in the image's own space.
class InkPad : public SceneComponent {
  ENGINE_CLASS(InkPad, SceneComponent)

  void OnStart() override {
    pad_ = object().RequireComponent<TextureWidget>();
    paper_ = std::make_shared<Texture2D>(CeilToInt(pad_->width()), CeilToInt(pad_->height()));
    pad_->SetTexture(paper_);
    auto& drags = object().RequireComponent<DragHandler>();
    // A stroke gets a blot at both ends, and the first also sets the place from which StrokeTo
    // goes on.
    drags.OnBeginDragHandler = drags.OnEndDragHandler = AtPointer(&InkPad::Blot);
    drags.OnDragHandler = AtPointer(&InkPad::StrokeTo);
    PaintFirstStroke();
  }

  // Wraps a paint method as a drag action. The handle makes an event that arrives after the pad is
  // gone do nothing.
  DragHandler::Action AtPointer(void (InkPad::*paint)(Vec2)) {
    return [self = Handle(*this), paint](const PointerEvent& event) {
      if (self) (*self.*paint)(self->pad_->ScreenToLocal(event.position));
    };
  }

  void PaintFirstStroke() {
    constexpr int kSteps = 100;
    const auto& [start, first, second, end] = firstStroke;
    Blot(start);
    // Starts at 1 because the blot has already put the brush at t = 0.
    for (int step = 1; step <= kSteps; ++step) {
      const float t = static_cast<float>(step) / kSteps;
      StrokeTo(VertexBezier::CalculateThreePowerBezierPoint(t, start, first, second, end));
    }
    Blot(end);
  }

  void Blot(Vec2 point) {
    brushAt_ = point;
    Stamp(0, /*isKeyPoint=*/true);
  }

  // Stamps at even distances, so that the ink does not depend on the pointer's speed.
  void StrokeTo(Vec2 point) {
    constexpr float kSpacing = 3;
    const Vec2 way = point - brushAt_;
    // A way of 10 gives stamps at 3, 6 and 9. The brush stays at 9, so the last 1 counts towards
    // the next call and slow drags still leave ink. A way shorter than 3 skips the loop, which
    // keeps a zero vector out of normalize.
    for (int left = FloorToInt(glm::length(way) / kSpacing); left > 0; --left) {
      brushAt_ += glm::normalize(way) * kSpacing;
      // The angle turns the lookup into the mask, not the mask itself, so it is negated to lay the
      // mask along the stroke.
      Stamp(-std::atan2(way.y, way.x), /*isKeyPoint=*/false);
    }
  }

  void Stamp(float radians, bool isKeyPoint) {
    // Moves the origin to the corner of the rect. The paper has one pixel per local unit, so no
    // scaling is needed: with a corner at -50, the local point 0 is pixel 50.
    const Vec2 pixel = brushAt_ - pad_->rect().min();
    // Stroke stamps are faint but overlap, 3 apart at a radius of 18. Where the mask is fully red,
    // nine of them add up to 1.08 and so reach full coverage.
    YiBiHuaUtil::Instance()->DrawInk(*paper_, blot.get(), brush.get(), RoundToInt(pixel.x),
                                     RoundToInt(pixel.y), isKeyPoint ? 34 : 18,
                                     isKeyPoint ? 1.0F : 0.12F, radians, isKeyPoint);
  }

  std::shared_ptr<Texture2D> brush;
  std::shared_ptr<Texture2D> blot;
  // The four points of a Bézier curve that is on the pad from the start.
  std::array<Vec3, 4> firstStroke{};

  Handle<TextureWidget> pad_;
  std::shared_ptr<Texture2D> paper_;
  Vec2 brushAt_{0};
};
ENGINE_DESCRIBE(InkPad) { ENGINE_FIELDS(brush, blot, firstStroke); }

}  // namespace

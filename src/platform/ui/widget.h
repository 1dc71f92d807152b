// The base of everything that the widget kit draws or lets the pointer hit: a rectangle around a
// scene object. docs/widgets.md explains coordinates, anchors and order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/ui/geometry.h"

namespace engine {

class Material;
class MeshEffect;
class Painter;
class Panel;

// Distances from the edges of the nearest widget above that has a size, inwards, in units. Two
// opposite edges stretch the widget; one places it.
struct Anchor {
  ENGINE_RECORD(Anchor)

  std::optional<float> left, right, top, bottom;
  // Stands for each edge that is not given.
  std::optional<float> fill;
  // From middle to middle, for an axis without edges.
  std::optional<float> x, y;

  bool operator==(const Anchor&) const = default;
};

// By itself a widget is invisible: something to anchor to, or to take input.
class Widget : public SceneComponent {
  ENGINE_CLASS(Widget, SceneComponent)

 public:
  Widget();

  // In units; never negative.
  Vec2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  // The widgets anchored to this one follow at once.
  void SetSize(Vec2 size);

  // Where the object's position lies in the rectangle, from (0, 0) at its bottom left to (1, 1).
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  const Anchor& anchor() const { return anchor_; }
  void SetAnchor(const Anchor& anchor);

  // A greater depth is in front, within the widget's panel. At equal depth the newer widget is.
  int depth() const { return depth_; }
  void SetDepth(int depth);

  Color color() const { return color_; }
  void SetColor(Color color);
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
  // Multiplies the colour without changing it. Controls show their state with it.
  void SetTint(Color tint);

  // Replaces the kit's own material; null goes back to it.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material);

  // Whether the pointer stops here although nothing on this object handles it.
  bool blocksInput = false;

  // The rectangle in the object's own space.
  virtual Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  // The panel that draws this widget (for a panel, the one above it); null when there is none.
  Panel* panel() const;

  // Between the object's own space and the pixels of the window, whose origin is bottom left.
  Vec2 ScreenToLocal(Vec2 pixel) const;
  Vec2 LocalToScreen(Vec2 point) const;
  Rect screenRect() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  // Adds the widget's quads, in its own space. Runs only while the widget is in view.
  virtual void Paint(Painter&) {}
  virtual void OnResized() {}
  // Says that Paint would now give something else.
  virtual void Repaint();
  // Says that rect() has changed.
  void Reshape();
  // Applies the anchors of the widgets that are tied to the one on `object`.
  static void PlaceBelow(const SceneObject& object);

 private:
  friend class MeshEffect;
  friend class Panel;

  // Takes `size` as far as the anchor allows, and moves to where the anchor says.
  void Place(Vec2 size);
  // Whether the widgets below are anchored to this one.
  bool isFrame() const { return size_ != Vec2(0) || anchor_ != Anchor(); }
  std::optional<Rect> FindFrame() const;
  // A widget that has been moved into a newer one counts as new, with all below it.
  void StayInFrontOfParent();

  Vec2 size_{0};
  Vec2 pivot_{0.5F};
  Anchor anchor_;
  int depth_ = 0;
  Color color_ = Color::White();
  Color tint_ = Color::White();
  std::shared_ptr<Material> material_;
  std::vector<MeshEffect*> effects_;
  std::uint64_t serial_;

  // Kept by the panel while the widget is enabled.
  struct Membership {
    Handle<Panel> panel;
    Affine toPanel;
    // Its number in the panel's index.
    std::optional<std::uint32_t> entry;
    bool moved = false;
  };
  Membership member_;
};

// From the space of `object` to that of `ancestor`, or to the world if that is null.
Affine RelativeTransform(const SceneObject& object, const SceneObject* ancestor);
// From the space of an object below a WidgetRoot to the pixels of the window.
Affine ScreenTransform(const SceneObject& object);
// Around the enabled widgets on and below `object`, in its own space; nothing when it has none.
std::optional<Rect> WidgetBounds(const SceneObject& object);

}  // namespace engine

/*
 * Keeps a widget's rectangle in step with its anchor and tells its panel what has changed. Setters
 * of geometry, enabling and a new parent lead to Place, which ties the widget to the rectangle
 * from FindFrame and, when the size comes out different, hands the change down through PlaceBelow.
 * Setters of looks end in Repaint. Until the widget runs its geometry is merely stored, and
 * OnEnable applies it. The functions near the end chain transforms up the hierarchy, to measure
 * widgets and to get from them to pixels.
 */
#include "platform/ui/widget.h"

#include "platform/base/describe.h"
#include "platform/gfx/material.h"
#include "platform/ui/mesh_effect.h"
#include "platform/ui/widget_root.h"

namespace engine {
namespace {

// What an anchor says about one axis.
struct Ties {
  std::optional<float> low, high, middle;

  // The fill replaces a missing edge, not a missing middle: left 10 with fill 0 ties x to 10 and
  // 0, and y to 0 at both ends.
  static Ties Of(const Anchor& anchor, int axis) {
    const auto edge = [&](std::optional<float> given) { return given ? given : anchor.fill; };
    return axis == 0 ? Ties{edge(anchor.left), edge(anchor.right), anchor.x}
                     : Ties{edge(anchor.bottom), edge(anchor.top), anchor.y};
  }

  // Where a span of `length` starts in a frame that runs from `from` to `to`.
  std::optional<float> Start(float from, float to, float length) const {
    // The first tie given wins. In a frame from -50 to 50, a length of 20 starts at -45 for a low
    // of 5, at 25 for a high of 5 and at -5 for a middle of 5.
    if (low) return from + *low;
    if (high) return to - *high - length;
    if (middle) return (from + to - length) / 2 + *middle;
    return std::nullopt;
  }
};

std::uint64_t NextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

// The nearest widget above `object` that shares its panel.
const Widget* Backdrop(const SceneObject& object) {
  for (const SceneObject* above = object.parent(); above; above = above->parent()) {
    const std::vector<Widget*> widgets = above->GetComponents<Widget>();
    // The nearest object with widgets ends the search, even if it gives null because its last
    // widget is a panel.
    if (!widgets.empty()) return dynamic_cast<Panel*>(widgets.back()) ? nullptr : widgets.back();
  }
  return nullptr;
}

// NaN fails the comparison and so gives 0 too.
float NotNegative(float length) { return length > 0 ? length : 0; }

}  // namespace

ENGINE_DESCRIBE(Anchor) { ENGINE_FIELDS(left, right, top, bottom, fill, x, y); }

ENGINE_DESCRIBE(Widget) {
  type.Property("size", &Widget::size, &Widget::SetSize);
  type.Property("pivot", &Widget::pivot, &Widget::SetPivot);
  type.Property("anchor", &Widget::anchor, &Widget::SetAnchor);
  type.Property("depth", &Widget::depth, &Widget::SetDepth);
  type.Property("color", &Widget::color, &Widget::SetColor);
  type.Property("alpha", &Widget::alpha, &Widget::SetAlpha);
  type.Property("material", &Widget::material, &Widget::SetMaterial);
  ENGINE_FIELDS(blocksInput);
}

Widget::Widget() : serial_(NextSerial()) {}

void Widget::SetSize(Vec2 size) {
  size = {NotNegative(size.x), NotNegative(size.y)};
  if (size == size_) return;
  // The anchor may overrule the request: a width of 100 on an axis stretched to 80 ends at 80
  // again, and if the height stays too, OnResized does not run.
  if (running()) return Place(size);
  size_ = size;
  OnResized();
}

void Widget::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  if (!running()) return;
  // At width 100, going from pivot 0.5 to 0 moves the left edge of the rectangle from -50 to 0
  // though the size stays. Place reports and passes on changes of size alone, so both are done
  // here.
  Reshape();
  Place(size_);
  PlaceBelow(object());
}

void Widget::SetAnchor(const Anchor& anchor) {
  // An axis that is no longer stretched keeps the length it had.
  if (std::exchange(anchor_, anchor) != anchor && running()) Place(size_);
}

void Widget::SetDepth(int depth) {
  if (std::exchange(depth_, depth) != depth) Repaint();
}

void Widget::SetColor(Color color) {
  if (std::exchange(color_, color) != color) Repaint();
}

void Widget::SetTint(Color tint) {
  if (std::exchange(tint_, tint) != tint) Repaint();
}

void Widget::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  Repaint();
}

Panel* Widget::panel() const { return member_.panel.get(); }

Vec2 Widget::ScreenToLocal(Vec2 pixel) const {
  // Without an inverse, as under a scale of zero, the answer is (0, 0), which is also the object's
  // own position.
  const std::optional<Affine> fromScreen = ScreenTransform(object()).Inverse();
  return fromScreen ? fromScreen->Point(pixel) : Vec2(0);
}

Vec2 Widget::LocalToScreen(Vec2 point) const { return ScreenTransform(object()).Point(point); }

Rect Widget::screenRect() const { return ScreenTransform(object()).Bounds(rect()); }

void Widget::StayInFrontOfParent() {
  const Widget* backdrop = Backdrop(object());
  if (!backdrop || backdrop->serial_ < serial_) return;
  // The whole subtree is renumbered, or the widgets below would fall behind the one that moved.
  // With 9 as the last serial given, a widget and its one child get 10 and 11.
  for (Widget* widget : object().GetComponentsInTree<Widget>(Inactive::Include))
    widget->serial_ = NextSerial();
}

void Widget::OnEnable() {
  StayInFrontOfParent();
  Panel::Enrol(*this);
  Place(size_);
  // Place goes down the tree only after a change of size, but those below need placing even if the
  // stored size already fits.
  if (isFrame()) PlaceBelow(object());
}

void Widget::OnDisable() { Panel::Withdraw(*this); }

void Widget::OnParentChanged() {
  if (!running()) return;
  StayInFrontOfParent();
  Panel::Enrol(*this);
  Place(size_);
}

void Widget::Repaint() {
  // Without a panel there is nothing to redraw, so setters may call this at any time.
  if (member_.panel) member_.panel->NoteRepaint();
}

void Widget::Reshape() { Panel::NoteMoved(*this); }

std::optional<Rect> Widget::FindFrame() const {
  if (anchor_ == Anchor()) return std::nullopt;
  for (const SceneObject* above = object().parent(); above; above = above->parent()) {
    // The plain rectangle: what is anchored in a scrolling panel scrolls with the rest.
    for (const Widget* widget : above->GetComponents<Widget>())
      if (widget->isFrame()) return widget->Widget::rect();
  }
  return std::nullopt;
}

void Widget::Place(Vec2 size) {
  // The old size is kept for the comparison below, which must wait until the anchor has had its
  // say.
  const Vec2 before = std::exchange(size_, size);
  if (const std::optional<Rect> frame = FindFrame()) {
    Vec3 position = transform().localPosition();
    for (const int axis : {0, 1}) {
      const Ties ties = Ties::Of(anchor_, axis);
      // Two edges decide the length: 10 and 30 in a frame of 100 leave 60, and in a frame of 30
      // they leave 0 rather than -10.
      if (ties.low && ties.high)
        size_[axis] = NotNegative(frame->size()[axis] - *ties.low - *ties.high);
      // This needs the final length, as rect() depends on it. With the frame from -50 to 50, that
      // length of 60 starts at -40; its rectangle begins at -30 for pivot 0.5, so the position is
      // -10.
      if (const auto start = ties.Start(frame->min()[axis], frame->max()[axis], size_[axis]))
        position[axis] = *start - rect().min()[axis];
    }
    if (position != transform().localPosition()) transform().SetLocalPosition(position);
  }
  // A mere move ends here: what is anchored below is measured in this widget's own space and moves
  // along.
  if (size_ == before) return;
  Reshape();
  PlaceBelow(object());
  OnResized();
}

void Widget::PlaceBelow(const SceneObject& object) {
  for (SceneObject* child : object.children()) {
    bool framed = false;
    for (Widget* widget : child->GetComponents<Widget>()) {
      widget->Place(widget->size_);
      framed = framed || widget->isFrame();
    }
    // A framed child is what its descendants are tied to, and its Place has taken care of them if
    // its size changed. Any other child is looked through.
    if (!framed) PlaceBelow(*child);
  }
}

Affine RelativeTransform(const SceneObject& object, const SceneObject* ancestor) {
  Affine result;
  // Each parent is multiplied on the left, so a point passes through the nearest transform first.
  for (const SceneObject* step = &object; step && step != ancestor; step = step->parent())
    result = Affine::From(step->transform().localToParent()) * result;
  return result;
}

Affine ScreenTransform(const SceneObject& object) {
  const WidgetRoot& root = WidgetRoot::Above(object);
  return root.ToPixels() * RelativeTransform(object, &root.object());
}

std::optional<Rect> WidgetBounds(const SceneObject& object) {
  std::optional<Rect> bounds;
  bool clipped = false;
  for (const Widget* widget : object.GetComponents<Widget>()) {
    if (!widget->enabled()) continue;
    // An empty widget would otherwise stretch the bounds to its position.
    if (widget->size() != Vec2(0)) Include(bounds, widget->rect());
    const auto* panel = dynamic_cast<const Panel*>(widget);
    clipped = clipped || (panel && panel->clip);
  }
  // What a clipping panel holds cannot show outside it, so its children do not count.
  if (clipped) return bounds;
  for (const SceneObject* child : object.children()) {
    if (!child->activeItself()) continue;
    if (const std::optional<Rect> below = WidgetBounds(*child))
      Include(bounds, RelativeTransform(*child, &object).Bounds(*below));
  }
  return bounds;
}

ENGINE_DESCRIBE(MeshEffect) {}

void MeshEffect::Refresh() {
  if (widget_) widget_->Repaint();
}

void MeshEffect::OnEnable() {
  widget_ = object().RequireComponent<Widget>();
  // The list holds bare pointers, so OnDisable must take this one out again.
  widget_->effects_.push_back(this);
  Refresh();
}

void MeshEffect::OnDisable() {
  if (widget_) std::erase(widget_->effects_, this);
  Refresh();
}

}  // namespace engine

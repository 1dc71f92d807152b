/*
 * Keeps track of which widgets belong to which panel, and draws and picks them. Changes only queue
 * a widget or clear `builtFor`; the work is done at the next Draw, Pick or ContentBounds, which
 * first call Settle to bring transforms and index up to date. Each panel caches one mesh of its
 * members and rebuilds it when the view, a member or the font has changed. Nested panels have
 * meshes of their own and are visited recursively, with the view narrowed by the panels above
 * them.
 */
#include "platform/ui/panel.h"

#include <algorithm>
#include <cmath>

#include "platform/base/describe.h"
#include "platform/pipeline/renderer.h"
#include "platform/ui/painter.h"
#include "platform/ui/spatial_index.h"
#include "platform/ui/text/font.h"

namespace engine {
namespace {

// Below this nothing shows in eight bits.
constexpr float kInvisible = 0.002F;

std::int64_t rebuilds = 0;

}  // namespace

struct Panel::Content {
  SpatialIndex index;
  // Members whose entry in the index is out of date.
  std::vector<Handle<Widget>> moved;
  // The nested panels, not owned. Withdraw has to take a panel out before it goes away.
  std::vector<Panel*> panels;

  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  std::vector<PaintBatch> batches;
  // What the mesh shows; nothing once a member has changed.
  std::optional<View> builtFor;
  int fontGeneration = 0;
};

ENGINE_DESCRIBE(Panel) {
  ENGINE_FIELDS(clip, sortingOrder);
  type.Property("sortingLayer", &Panel::sortingLayer,
                [](Panel& panel, std::optional<std::string> name) {
                  // A wrong name fails the file, instead of every frame.
                  if (name) SortingLayerRank(*name);
                  panel.sortingLayer = std::move(name);
                });
  type.Property("clipOffset", &Panel::clipOffset, &Panel::SetClipOffset);
}

Panel::Panel() : content_(std::make_unique<Content>()) {}
Panel::~Panel() = default;

std::int64_t Panel::rebuildCount() { return rebuilds; }

Rect Panel::rect() const {
  const Rect plain = Widget::rect();
  return {plain.x + clipOffset_.x, plain.y + clipOffset_.y, plain.width, plain.height};
}

void Panel::RaiseAbove(const SceneObject& origin) {
  constexpr int kFront = 30000;
  SetDepth(kFront);
  sortingOrder = kFront;
  // The nearest panel above `origin` that names a layer decides; a layer already set on this panel
  // stays.
  for (const Panel* above = origin.GetComponentAbove<Panel>(); above && !sortingLayer;
       above = above->panel())
    sortingLayer = above->sortingLayer;
}

void Panel::SetClipOffset(Vec2 offset) {
  if (std::exchange(clipOffset_, offset) == offset) return;
  Reshape();
  onViewChange.Emit();
}

void Panel::ScrollTo(Vec2 offset) {
  // The position is kept by steps, so one that is not a number would stay in it for good.
  if (offset == clipOffset_ || !std::isfinite(offset.x + offset.y)) return;
  // Going from offset (0, 0) to (0, -50) gives a step of (0, 50) in the panel's space, which is
  // then turned and scaled into that of its parent, where the local position is measured.
  const Vec2 step = Affine::From(transform().localToParent()).Vector(clipOffset_ - offset);
  transform().SetLocalPosition(transform().localPosition() + Vec3(step, 0));
  SetClipOffset(offset);
}

std::optional<Rect> Panel::ContentBounds() {
  Settle();
  return content_->index.Bounds();
}

// Membership

void Panel::OnCreate() {
  // A panel that is added later takes over the widgets that are running below it.
  for (Widget* widget : object().GetComponentsInTree<Widget>())
    if (widget->running()) Enrol(*widget);
}

void Panel::OnDestroy() {
  for (Widget* widget : object().GetComponentsInTree<Widget>()) {
    // Widgets of other panels further down keep their membership; those of this panel, and those
    // without one, are placed anew.
    if (widget->panel() != this && widget->panel()) continue;
    Withdraw(*widget);
    // This panel is passed over, so the search goes on to the next one above.
    if (widget->running()) Enrol(*widget, this);
  }
}

void Panel::Enrol(Widget& widget, const Panel* passedOver) {
  auto* asPanel = dynamic_cast<Panel*>(&widget);
  if (asPanel && !asPanel->nests()) return;
  Panel* nearest = nullptr;
  // A panel starts looking at its parent, or it would find itself.
  for (const SceneObject* above = asPanel ? widget.object().parent() : &widget.object();
       above && !nearest; above = above->parent()) {
    nearest = above->GetComponent<Panel>();
    if (nearest == passedOver) nearest = nullptr;
  }
  if (nearest != widget.panel()) {
    // Withdraw clears the whole membership, so the new panel can only be set after it.
    Withdraw(widget);
    widget.member_.panel = nearest;
    if (nearest && asPanel) nearest->content_->panels.push_back(asPanel);
  }
  // Noted even if the panel is the same, because the widget's place relative to it may have
  // changed.
  NoteMoved(widget);
}

void Panel::Withdraw(Widget& widget) {
  const Membership member = std::exchange(widget.member_, {});
  if (!member.panel) return;
  Content& content = *member.panel->content_;
  if (member.entry) content.index.Remove(*member.entry);
  if (auto* asPanel = dynamic_cast<Panel*>(&widget)) {
    std::erase(content.panels, asPanel);
  } else {
    // The mesh still shows the widget and must be built again. A nested panel is not part of this
    // mesh, so its removal leaves the cache valid.
    content.builtFor.reset();
  }
}

void Panel::NoteMoved(Widget& widget) {
  Membership& member = widget.member_;
  // The flag keeps a widget from being queued twice before the next Settle.
  if (member.panel && !std::exchange(member.moved, true))
    member.panel->content_->moved.push_back(widget);
}

void Panel::NoteMovedBelow(const SceneObject& object) {
  if (!object.activeInScene()) return;
  // The walk stops at a panel: whatever lies below is placed relative to it and has moved along
  // with it, so only the panel's own place is out of date.
  if (Panel* panel = object.GetComponent<Panel>()) return NoteMoved(*panel);
  for (Widget* widget : object.GetComponents<Widget>()) NoteMoved(*widget);
  for (const SceneObject* child : object.children()) NoteMovedBelow(*child);
}

void Panel::NoteRepaint() { content_->builtFor.reset(); }

void Panel::Settle() {
  for (const Handle<Widget>& widget : content_->moved) {
    // An entry may be stale by now: the widget is gone, has joined another panel, or was settled
    // through an earlier entry.
    if (!widget || widget->panel() != this || !widget->member_.moved) continue;
    Membership& member = widget->member_;
    // The old entry must leave the index before the assignment below forgets it.
    if (member.entry) content_->index.Remove(*member.entry);
    member = {this, RelativeTransform(widget->object(), &object())};
    // A widget without size gets no entry, so MembersIn does not find it. A nested panel is still
    // drawn then, through the list of panels, and needs only `toPanel`.
    if (widget->size() != Vec2(0))
      member.entry = content_->index.Add(*widget, member.toPanel.Bounds(widget->rect()));
    widget->Repaint();
  }
  content_->moved.clear();
}

// Drawing and picking

bool Panel::IsBehind(const Widget* a, const Widget* b) {
  // The serial number decides between equal depths, so the order does not change from one sort to
  // the next.
  return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->serial_ < b->serial_;
}

const std::vector<Panel*>& Panel::SortedPanels() {
  std::sort(content_->panels.begin(), content_->panels.end(), IsBehind);
  return content_->panels;
}

bool Panel::Narrow(View& view) const {
  // Alpha multiplies down the tree: a panel at 0.5 inside another at 0.5 shows its widgets at
  // 0.25.
  view.alpha *= alpha();
  if (clip) view.clip = Intersection(view.clip, view.toPixels.Bounds(rect()));
  return view.alpha > kInvisible && view.clip.width > 0 && view.clip.height > 0;
}

std::vector<Widget*> Panel::MembersIn(const View& view, const Rect& pixels) {
  const std::optional<Affine> fromPixels = view.toPixels.Inverse();
  if (!fromPixels) return {};
  // If the panel is turned, the bounds cover more than `pixels`, so the result may hold widgets
  // that lie outside; callers test or clip exactly.
  std::vector<Widget*> members = content_->index.Find(fromPixels->Bounds(pixels));
  std::sort(members.begin(), members.end(), IsBehind);
  return members;
}

void Panel::Draw(View view, DrawContext context) {
  // Comes first because SeenThrough reads the `toPanel` of the nested panels, which Settle
  // computes.
  Settle();
  if (!Narrow(view)) return;
  if (sortingLayer) context.sortingLayer = SortingLayerRank(*sortingLayer);
  context.sortingOrder = sortingOrder.value_or(context.sortingOrder);

  const auto drawPanels = [&](bool behind) {
    // The context is passed by value, so a layer or order set by one nested panel does not reach
    // its siblings.
    for (Panel* panel : SortedPanels())
      if ((panel->depth() < 0) == behind) panel->Draw(panel->SeenThrough(view), context);
  };
  drawPanels(true);
  DrawMembers(view, context);
  drawPanels(false);
}

Panel::View Panel::SeenThrough(const View& above) const {
  return {above.toPixels * member_.toPanel, above.clip, above.alpha};
}

void Panel::DrawMembers(const View& view, const DrawContext& context) {
  if (content_->builtFor != view || content_->fontGeneration != Font::Get().generation())
    Rebuild(view);
  for (const PaintBatch& batch : content_->batches) {
    // A widget can select a texture and then add no quads, which leaves an empty batch.
    if (batch.indices.count == 0) continue;
    context.items.push_back({.mesh = content_->mesh,
                             .material = batch.material,
                             .objectToWorld = context.toWorld,
                             .options = {.range = batch.indices, .texture = batch.texture},
                             .sorting = SortingKey{context.sortingLayer, context.sortingOrder}});
  }
}

void Panel::Rebuild(const View& view) {
  ++rebuilds;
  // Both marks are set before painting, so a repaint request or a new font generation that comes
  // meanwhile leads to another rebuild at the next draw.
  content_->builtFor = view;
  content_->fontGeneration = Font::Get().generation();
  Painter painter(*content_->mesh, content_->batches, view.clip);
  for (Widget* widget : MembersIn(view, view.clip)) {
    const Affine toPixels = view.toPixels * widget->member_.toPanel;
    // Without an inverse the widget is squashed to a line or a point, and there is nothing to
    // show.
    if (widget->alpha() <= kInvisible || !toPixels.Inverse()) continue;
    painter.BeginWidget(toPixels, widget->tint_ * Color::White().WithAlpha(view.alpha));
    widget->Paint(painter);
    painter.EndWidget(widget->effects_);
  }
}

// Goes through the panel in the reverse of the drawing order, so the first hit is the one in
// front: nested panels, members, nested panels of negative depth, and last the panel itself.
Widget* Panel::Pick(View view, Vec2 pixel, const std::function<bool(Widget&)>& accept) {
  Settle();
  if (!Narrow(view) || !view.clip.Contains(pixel)) return nullptr;
  const auto takes = [&](Widget& widget, const Affine& toPixels) {
    const std::optional<Affine> fromPixels = toPixels.Inverse();
    // `accept` comes last and is asked only about widgets whose rectangle holds the pixel.
    return fromPixels && widget.rect().Contains(fromPixels->Point(pixel)) && accept(widget);
  };
  const auto pickPanels = [&](bool behind) -> Widget* {
    const std::vector<Panel*>& panels = SortedPanels();
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
      if (((*panel)->depth() < 0) != behind) continue;
      if (Widget* hit = (*panel)->Pick((*panel)->SeenThrough(view), pixel, accept)) return hit;
    }
    return nullptr;
  };

  if (Widget* hit = pickPanels(false)) return hit;
  // A small square around the pixel finds the candidates, such as (9, 19) to (11, 21) for (10,
  // 20); `takes` then tests the exact point.
  const std::vector<Widget*> members = MembersIn(view, {pixel.x - 1, pixel.y - 1, 2, 2});
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    Widget& widget = **member;
    if (!dynamic_cast<Panel*>(&widget) && takes(widget, view.toPixels * widget.member_.toPanel))
      return &widget;
  }
  if (Widget* hit = pickPanels(true)) return hit;
  return takes(*this, view.toPixels) ? this : nullptr;
}

}  // namespace engine

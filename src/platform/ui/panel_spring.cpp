/*
 * Moves a panel's content smoothly by changing its clip offset a little each frame. Begin sets the
 * goal and enables the spring, OnUpdate scrolls through Panel::ScrollTo until it arrives, and then
 * the spring disables itself. CentreOnChild works out which target brings a child to the middle of
 * the view and hands it to Begin.
 */
#include "platform/ui/panel_spring.h"

#include <cmath>
#include <limits>

#include "platform/base/describe.h"
#include "platform/scene/clock.h"
#include "platform/ui/callback.h"

namespace engine {
namespace {

// In units.
constexpr float kArrived = 0.1F;

// The clip offset at which a panel's object has the local position `position`.
Vec2 OffsetFor(const Panel& panel, Vec2 position) {
  // For an unscaled object at the origin with offset (0, 0), the position (0, 50) gives the offset
  // (0, -50), the reverse of the step in ScrollTo. Without an inverse the present offset is kept.
  const auto fromParent = Affine::From(panel.transform().localToParent()).Inverse();
  return panel.clipOffset() - (fromParent ? fromParent->Point(position) : Vec2(0));
}

}  // namespace

ENGINE_DESCRIBE(PanelSpring) { ENGINE_FIELDS(target, strength); }
ENGINE_DESCRIBE(CentreOnChild) { ENGINE_FIELDS(strength); }

PanelSpring& PanelSpring::Begin(Panel& panel, Vec2 target, float strength) {
  if (auto* view = panel.object().GetComponent<ScrollView>()) view->Halt();
  PanelSpring& spring = panel.object().GetOrAddComponent<PanelSpring>();
  spring.target = target;
  spring.strength = strength;
  spring.SetEnabled(true);
  return spring;
}

void PanelSpring::OnUpdate() {
  Panel& panel = object().RequireComponent<Panel>();
  Vec2 goal = OffsetFor(panel, target);
  if (auto* view = object().GetComponent<ScrollView>()) goal = view->Constrain(goal);
  // A spring that cannot pull jumps to its goal.
  const float left = strength > 0 ? std::exp(-strength * Clock::deltaTime()) : 0;
  // `left` is the share of the distance that remains: strength 10 and 0.1 seconds give about 0.37,
  // so 100 units shrink to 37, whatever the number of frames in between.
  const Vec2 next = Lerp(goal, panel.clipOffset(), left);
  // A step too small to change the offset also counts as arrival, or the spring would run forever.
  // A frame in which no time passes does not.
  const bool arrived = glm::distance(next, goal) < kArrived ||
                       (next == panel.clipOffset() && Clock::deltaTime() > 0);
  panel.ScrollTo(arrived ? goal : next);
  if (!arrived) return;
  // Disabled before the callback, so that the callback can start the spring again.
  SetEnabled(false);
  CallIfSet(onFinished);
}

ScrollView& CentreOnChild::view() const {
  auto* view = object().GetComponentAbove<ScrollView>();
  if (!view) throw Error("\"{}\" has no scroll view to centre in", object().path());
  return *view;
}

void CentreOnChild::OnStart() {
  view().onDragEnd.Set(*this, [this] {
    if (running()) CentreOnNearest();
  });
}

Vec2 CentreOnChild::FromMiddle(const SceneObject& child) const {
  const Vec2 middle = WidgetBounds(child).value_or(Rect()).center();
  return RelativeTransform(child, &view().object()).Point(middle) - view().panel().rect().center();
}

void CentreOnChild::CentreOn(SceneObject& child) {
  Panel& panel = view().panel();
  // The content moves against the child's distance: a child 30 units right of the middle needs the
  // panel 30 units further left.
  PanelSpring::Begin(
      panel, Affine::From(panel.transform().localToParent()).Point(-FromMiddle(child)), strength);
  if (std::exchange(centred_, child) != &child) CallIfSet(onCentre, child);
}

void CentreOnChild::CentreOnNearest() {
  SceneObject* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (SceneObject* child : object().children()) {
    const float distance = glm::length(FromMiddle(*child));
    // Of two children equally near, the first one wins.
    if (!child->activeItself() || distance >= least) continue;
    nearest = child;
    least = distance;
  }
  if (nearest) CentreOn(*nearest);
}

}  // namespace engine

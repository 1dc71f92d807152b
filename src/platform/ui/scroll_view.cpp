/*
 * Moves the clip offset of a panel within the range that its content allows. Drags, the wheel,
 * glides and Reveal go through ScrollTo, which clamps to OffsetRange, and so do the bars by way of
 * FollowBar. Each late update applies the glide, clamps again and then sets the bars from the
 * resulting offset. settingBars_ keeps that last step from coming back as if the user had moved a
 * bar.
 */
#include "platform/ui/scroll_view.h"

#include <cmath>

#include "platform/base/describe.h"
#include "platform/scene/clock.h"
#include "platform/ui/panel_spring.h"

namespace engine {
namespace {

// A glide loses speed by the factor e this many times a second.
constexpr float kFriction = 5;
// In units a second.
constexpr float kRestingSpeed = 10;
// Content that sticks out by less, in units, counts as fitting.
constexpr float kTolerance = 0.5F;

}  // namespace

ENGINE_DESCRIBE(ScrollView) {
  ENGINE_FIELDS(movement, verticalBar, horizontalBar, dragScrolls, wheelStep);
}

Panel& ScrollView::panel() const { return object().RequireComponent<Panel>(); }

void ScrollView::OnEnable() {
  // A drag still marked from before would keep OnLateUpdate from gliding.
  dragging_ = false;
  ListenToBars();
}

void ScrollView::ListenToBars() {
  // Called every frame, so it returns early unless a bar was exchanged; the old bars are then
  // disconnected before the new ones are heard.
  if (heardBars_[0] == verticalBar && heardBars_[1] == horizontalBar) return;
  for (const Handle<ScrollBar>& bar : std::exchange(heardBars_, {verticalBar, horizontalBar}))
    if (bar) bar->onChange.Disconnect(*this);
  for (const Handle<ScrollBar>& bar : heardBars_)
    if (bar) bar->onChange.Set(*this, [this, bar] { FollowBar(*bar); });
}

Rect ScrollView::OffsetRange() {
  const Rect rest = panel().Widget::rect();
  const Rect content = (fixedBounds_ ? fixedBounds_ : panel().ContentBounds()).value_or(rest);
  // The range always includes 0, the offset at rest. With a panel from y -300 to 0 and content
  // from -1000 to 0, y may go from -700 to 0.
  Vec2 lowest = glm::min(content.min() - rest.min(), 0.0F);
  Vec2 highest = glm::max(content.max() - rest.max(), 0.0F);
  for (const int axis : {0, 1}) {
    // The movement that rules this axis out: with Vertical, the x range collapses to 0.
    const auto other = axis == 0 ? ScrollMovement::Vertical : ScrollMovement::Horizontal;
    if (movement == other || highest[axis] - lowest[axis] < kTolerance)
      lowest[axis] = highest[axis] = 0;
  }
  return Rect::Between(lowest, highest);
}

Vec2 ScrollView::Constrain(Vec2 offset) {
  const Rect range = OffsetRange();
  return glm::clamp(offset, range.min(), range.max());
}

void ScrollView::ScrollTo(Vec2 offset) { panel().ScrollTo(Constrain(offset)); }

// The content moves against the clip offset: to shift it up by 50, the offset goes down by 50.
void ScrollView::Move(Vec2 delta) { ScrollTo(panel().clipOffset() - delta); }

void ScrollView::Halt() {
  velocity_ = Vec2(0);
  if (auto* spring = object().GetComponent<PanelSpring>()) spring->SetEnabled(false);
}

void ScrollView::ScrollToStart() {
  Halt();
  // Not clamped to the content, which may be about to change; the frame's end sees to that.
  panel().ScrollTo(Vec2(0));
  if (running()) ShowBars();
}

void ScrollView::Reveal(const Rect& area) {
  Halt();
  const Rect view = panel().rect();
  // At most one of the two terms is nonzero on an axis where the area fits the view. With a view
  // from y -300 to 0, an area from -330 to -300 lowers the offset by 30.
  ScrollTo(panel().clipOffset() + glm::max(area.max() - view.max(), 0.0F) +
           glm::min(area.min() - view.min(), 0.0F));
}

void ScrollView::FollowBar(const ScrollBar& bar) {
  if (settingBars_) return;
  Halt();
  const Rect range = OffsetRange();
  Vec2 offset = panel().clipOffset();
  if (&bar == verticalBar.get()) {
    // A vertical bar has 0 at the top, where the offset is highest. In a range from -700 to 0, the
    // value 0.25 gives -175.
    offset.y = range.max().y - bar.value() * range.height;
  } else {
    offset.x = range.x + bar.value() * range.width;
  }
  ScrollTo(offset);
}

void ScrollView::ShowBars() {
  const Rect range = OffsetRange();
  const Vec2 offset = panel().clipOffset();
  const auto show = [](const Handle<ScrollBar>& bar, float view, float travel, float done) {
    if (!bar) return;
    bar->object().SetActive(travel > 0);
    bar->SetThumbShare(view / (view + travel));
    bar->SetValue(travel > 0 ? done / travel : 0);
  };
  settingBars_ = true;
  show(verticalBar, panel().height(), range.height, range.max().y - offset.y);
  show(horizontalBar, panel().width(), range.width, offset.x - range.x);
  settingBars_ = false;
}

void ScrollView::OnLateUpdate() {
  const float elapsed = Clock::deltaTime();
  Vec2 glide(0);
  if (dragging_ && elapsed > 0) {
    // Averages the speed over recent frames. If the pointer rests before it lets go, the speed
    // halves with each frame, so little or no glide follows.
    velocity_ = Lerp(velocity_, std::exchange(draggedThisFrame_, Vec2(0)) / elapsed, 0.5F);
  } else if (glm::length(velocity_) > kRestingSpeed) {
    // The exponential makes the loss of speed independent of the frame rate: two steps of 0.05 s
    // slow it as much as one of 0.1 s.
    velocity_ *= std::exp(-kFriction * elapsed);
    glide = velocity_ * elapsed;
  }
  // Even without a glide: the content may have shrunk.
  Move(glide);
  ListenToBars();
  ShowBars();
}

void ScrollView::OnPress(bool pressed, const PointerEvent&) {
  if (pressed) velocity_ = Vec2(0);
}

void ScrollView::OnDragStart(const PointerEvent&) {
  Halt();
  dragging_ = true;
  draggedThisFrame_ = Vec2(0);
  onDragStart.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 delta =
      panel().ScreenToLocal(event.position) - panel().ScreenToLocal(event.position - event.delta);
  draggedThisFrame_ += delta;
  Move(delta);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  dragging_ = false;
  onDragEnd.Emit();
}

bool ScrollView::OnWheel(float notches) {
  // With nothing to scroll, the wheel goes to the objects above. At the end of a range it is still
  // used up here.
  if (OffsetRange().size() == Vec2(0)) return false;
  Halt();
  Move(notches * wheelStep * (movement == ScrollMovement::Horizontal ? Vec2(1, 0) : Vec2(0, -1)));
  return true;
}

}  // namespace engine

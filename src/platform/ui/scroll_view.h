// Scrolls the content of the clipping panel on its object, by wheel, by drag and by bars.
#pragma once

#include <array>

#include "platform/base/enum_names.h"
#include "platform/ui/panel.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/scroll_bar.h"

namespace engine {

enum class ScrollMovement { Vertical, Horizontal, Both };
ENGINE_ENUM(ScrollMovement, Vertical, Horizontal, Both)

// The content is whatever widgets the panel has, together with the panel's rectangle at rest, so a
// margin before the first widget is kept.
class ScrollView : public PointerHandler {
  ENGINE_CLASS(ScrollView, PointerHandler)

 public:
  ScrollMovement movement = ScrollMovement::Vertical;
  // They lie outside the panel. A bar is hidden while all of the content shows.
  Handle<ScrollBar> verticalBar;
  Handle<ScrollBar> horizontalBar;
  // Whether dragging the content scrolls it, as on a touch screen.
  bool dragScrolls = true;
  // Units for a notch of the wheel.
  float wheelStep = 60;

  Signal<> onDragStart;
  Signal<> onDragEnd;

  // Throws when the object has none.
  Panel& panel() const;
  // Back to the top left.
  void ScrollToStart();
  // Ends a glide or a spring.
  void Halt();
  // Moves the content by `delta` units, as far as it can go.
  void Move(Vec2 delta);
  // Scrolls as little as is needed to show `area` of the panel's space.
  void Reveal(const Rect& area);
  // For lists that make only some of their rows: the room that all of them would take.
  void SetContentBounds(std::optional<Rect> bounds) { fixedBounds_ = bounds; }
  // The nearest clip offset to `offset` that the content allows.
  Vec2 Constrain(Vec2 offset);

  void OnPress(bool pressed, const PointerEvent&) override;
  bool takesDrag() const override { return dragScrolls; }
  void OnDragStart(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override;
  bool OnWheel(float notches) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  // The clip offsets that the content allows.
  Rect OffsetRange();
  void ScrollTo(Vec2 offset);
  // Code may set other bars at any time.
  void ListenToBars();
  void FollowBar(const ScrollBar& bar);
  void ShowBars();

  std::optional<Rect> fixedBounds_;
  std::array<Handle<ScrollBar>, 2> heardBars_;
  // Units a second. The content glides on after a drag.
  Vec2 velocity_{0};
  Vec2 draggedThisFrame_{0};
  bool dragging_ = false;
  bool settingBars_ = false;
};

}  // namespace engine

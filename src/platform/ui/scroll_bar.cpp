/*
 * Keeps a value from 0 to 1 in step with the place of a thumb on its track. Presses, drags and
 * arrow keys all end in SetValue, which clamps, moves the thumb and emits onChange only if the
 * value changed.
 */
#include "platform/ui/scroll_bar.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/system/input.h"

namespace engine {
namespace {

constexpr float kShortestThumb = 24;
constexpr float kKeyStep = 0.1F;

}  // namespace

ENGINE_DESCRIBE(ScrollBar) {
  ENGINE_FIELDS(thumb, vertical);
  type.Property("value", &ScrollBar::value, &ScrollBar::SetValue);
  type.Property("thumbShare", &ScrollBar::thumbShare, &ScrollBar::SetThumbShare);
}

void ScrollBar::OnEnable() {
  Button::OnEnable();
  track_ = object().RequireComponent<Widget>();
  PlaceThumb();
}

void ScrollBar::OnLateUpdate() { PlaceThumb(); }

void ScrollBar::SetValue(float value) {
  if (std::exchange(value_, Clamp01(value)) == Clamp01(value)) return;
  PlaceThumb();
  onChange.Emit();
}

void ScrollBar::SetThumbShare(float share) {
  thumbShare_ = Clamp01(share);
  PlaceThumb();
}

float ScrollBar::trackLength() const { return vertical ? track_->height() : track_->width(); }

float ScrollBar::thumbLength() const {
  // Not std::clamp, which needs its lower limit to be no greater than the upper one; on a track
  // shorter than kShortestThumb the thumb fills the track.
  return std::min(std::max(thumbShare_ * trackLength(), kShortestThumb), trackLength());
}

float ScrollBar::Along(Vec2 pixel) const {
  const Vec2 point = track_->ScreenToLocal(pixel);
  return vertical ? track_->rect().max().y - point.y : point.x - track_->rect().x;
}

void ScrollBar::PlaceThumb() {
  if (!thumb || !track_) return;
  // The two insets add up to the travel, which leaves the thumb its length. With a track of 200, a
  // thumb of 40 and the value 0.25 they are 40 and 120.
  const float travel = trackLength() - thumbLength();
  Anchor anchor = thumb->anchor();
  (vertical ? anchor.top : anchor.left) = travel * value_;
  (vertical ? anchor.bottom : anchor.right) = travel * (1 - value_);
  thumb->SetAnchor(anchor);
}

void ScrollBar::OnPress(bool pressed, const PointerEvent& event) {
  Button::OnPress(pressed, event);
  if (!pressed) return;
  // A press beside the thumb centres it on the pointer. With that same bar, a press at 150 gives a
  // grip of 110, beyond the thumb, so the grip becomes 20 and the value (150 - 20) / 160 = 0.8125.
  grip_ = Along(event.position) - (trackLength() - thumbLength()) * value_;
  if (grip_ >= 0 && grip_ <= thumbLength()) return;
  grip_ = thumbLength() / 2;
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  const float travel = trackLength() - thumbLength();
  if (travel > 0) SetValue((Along(event.position) - grip_) / travel);
}

void ScrollBar::OnKey(const InputEvent& event) {
  if (event.kind != InputEvent::Kind::KeyDown) return;
  if (event.key == Key::Up || event.key == Key::Left) SetValue(value_ - kKeyStep);
  if (event.key == Key::Down || event.key == Key::Right) SetValue(value_ + kKeyStep);
}

}  // namespace engine

// A track with a thumb to drag. The widget on its object is the track.
#pragma once

#include "platform/ui/button.h"

namespace engine {

class ScrollBar : public Button {
  ENGINE_CLASS(ScrollBar, Button)

 public:
  // A child of the track; the bar anchors it.
  Handle<Widget> thumb;
  bool vertical = false;
  // After each change of the value, by the user or by code.
  Signal<> onChange;

  // From 0 at the left or the top to 1.
  float value() const { return value_; }
  void SetValue(float value);

  // The thumb's share of the track, 0..1. It is never drawn too short to grab.
  float thumbShare() const { return thumbShare_; }
  void SetThumbShare(float share);

  void OnPress(bool pressed, const PointerEvent& event) override;
  bool takesDrag() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void OnKey(const InputEvent& event) override;

 protected:
  void OnEnable() override;
  // The track may have been resized.
  void OnLateUpdate() override;

 private:
  float trackLength() const;
  float thumbLength() const;
  // How far along the track a pixel lies, in units.
  float Along(Vec2 pixel) const;
  void PlaceThumb();

  Handle<Widget> track_;
  float value_ = 0;
  float thumbShare_ = 0.2F;
  // Where along the thumb the pointer holds it.
  float grip_ = 0;
};

}  // namespace engine

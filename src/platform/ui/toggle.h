// A check box, or with a group a radio button.
#pragma once

#include <string>

#include "platform/ui/button.h"

namespace engine {

// A listener's click handler on the same object sees the new value.
class Toggle : public Button {
  ENGINE_CLASS(Toggle, Button)

 public:
  // Shown while the toggle is on.
  Handle<Widget> mark;
  // After each change of the value, by the user or by code.
  Signal<> onChange;

  bool value() const { return value_; }
  // Switching one on switches the others of its group off.
  void SetValue(bool value);

  // Of the toggles that share a name, at most one is on, and a click does not switch it off. One
  // that comes up switched on while another is, such as a copy, gives way.
  const std::string& group() const { return group_; }
  void SetGroup(std::string group);

  void OnClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  // The other toggle of the group that is on.
  Toggle* Rival() const;
  void ClaimGroup();

  bool value_ = false;
  std::string group_;
};

}  // namespace engine

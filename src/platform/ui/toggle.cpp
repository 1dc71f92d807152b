#include "platform/ui/toggle.h"

#include <map>

#include "platform/base/describe.h"

namespace engine {
namespace {

// The toggle of each group that was last switched on.
std::map<std::string, Handle<Toggle>> leaders;

}  // namespace

ENGINE_DESCRIBE(Toggle) {
  ENGINE_FIELDS(mark);
  type.Property("group", &Toggle::group, &Toggle::SetGroup);
  // A file or a copy gives the value that the toggle comes up with, and leaves the group alone.
  type.Property("value", &Toggle::value, [](Toggle& toggle, bool value) {
    toggle.running() ? toggle.SetValue(value) : void(toggle.value_ = value);
  });
}

void Toggle::SetValue(bool value) {
  const bool changed = std::exchange(value_, value) != value;
  if (mark) mark->SetEnabled(value_);
  if (value_) ClaimGroup();
  if (changed) onChange.Emit();
}

void Toggle::SetGroup(std::string group) {
  group_ = std::move(group);
  if (running() && value_) ClaimGroup();
}

Toggle* Toggle::Rival() const {
  const auto found = leaders.find(group_);
  Toggle* leader = found == leaders.end() ? nullptr : found->second.get();
  return leader && leader != this && leader->value_ && leader->group_ == group_ ? leader : nullptr;
}

void Toggle::ClaimGroup() {
  if (group_.empty()) return;
  Toggle* rival = Rival();
  leaders[group_] = this;
  if (rival) rival->SetValue(false);
}

void Toggle::OnEnable() {
  Button::OnEnable();
  if (Rival()) value_ = false;
  SetValue(value_);
}

void Toggle::OnClick(const PointerEvent& event) {
  SetValue(!value_ || !group_.empty());
  Button::OnClick(event);
}

}  // namespace engine

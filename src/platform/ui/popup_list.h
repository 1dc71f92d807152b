// A button that drops down a list to choose one text from.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace engine {

class ScrollingList;
class Template;

class PopupList : public Button {
  ENGINE_CLASS(PopupList, Button)

 public:
  // Read when the list opens. Changing them leaves the value alone.
  std::vector<std::string> items;
  // Shows the value.
  Handle<Label> label;
  // What drops down: a panel that covers the screen, with a child "body" that holds a
  // ScrollingList whose rows have a Sprite, a Label and a child "mark". See theme/popup_menu.
  std::shared_ptr<Template> menu;
  // After the value has changed.
  Signal<> onChange;
  // After every choice of an item, also of one whose text is the value already.
  Signal<> onSelect;

  // Any text; it need not be among the items.
  const std::string& value() const { return value_; }
  void SetValue(std::string value);

  // The item that was chosen, which tells equal texts apart; otherwise the first one that equals
  // the value, or -1.
  int index() const;
  // Chooses an item as the user would. Throws when there is no such item.
  void Select(int index);

  bool isOpen() const { return static_cast<bool>(openMenu_); }
  void Open();
  void Close();

  void OnClick(const PointerEvent& event) override;
  bool takesFocus() const override { return !isOpen() && Button::takesFocus(); }
  void OnKey(const InputEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaceMenu(Widget& body, const Widget& root);
  void FillRow(SceneObject& row, int index);
  void Mark(int index);
  // Marks an item and scrolls to it.
  void Highlight(int index);

  std::string value_;
  int chosen_ = -1;
  int highlighted_ = -1;
  Vec2 restingPointer_{0};
  Handle<SceneObject> openMenu_;
  Handle<ScrollingList> rows_;
};

}  // namespace engine

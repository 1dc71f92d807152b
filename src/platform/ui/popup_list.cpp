/*
 * Drops a menu from a button and turns a click or a key in it into a new value. Open instantiates
 * the template under the widget root, places it and highlights the current item, which makes the
 * scrolling list call FillRow for the rows in view. A clicked row and the Enter and Space keys
 * close the menu first and then call Select, which stores the choice and emits the signals.
 * openMenu_ alone tells whether the menu is open.
 */
#include "platform/ui/popup_list.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/scene/template.h"
#include "platform/system/input.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/scrolling_list.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_input.h"
#include "platform/ui/widget_root.h"

namespace engine {
namespace {

constexpr int kMostRowsShown = 10;
// Between the button and the menu, in units.
constexpr float kGap = 4;

}  // namespace

ENGINE_DESCRIBE(PopupList) {
  ENGINE_FIELDS(items, label, menu);
  type.Property("value", &PopupList::value, &PopupList::SetValue);
}

void PopupList::OnEnable() {
  Button::OnEnable();
  // SetValue writes to the label only while running, so a value set earlier reaches it here.
  if (label) label->SetText(value_);
}

void PopupList::OnDisable() {
  // The menu hangs from the widget root, not from this object, so it has to be closed explicitly.
  Close();
  Button::OnDisable();
}

void PopupList::SetValue(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  if (label && running()) label->SetText(value_);
  onChange.Emit();
}

int PopupList::index() const {
  // SetValue does not reset chosen_, and items may change, so it counts only while its text still
  // equals the value. With items A, B, A, Select(2) gives 2, and a SetValue("B") after it gives 1.
  if (chosen_ >= 0 && chosen_ < std::ssize(items) && items[chosen_] == value_) return chosen_;
  const auto found = std::find(items.begin(), items.end(), value_);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void PopupList::Select(int index) {
  if (index < 0 || index >= std::ssize(items))
    throw Error("pop-up list \"{}\" has no item {}", object().path(), index);
  // Stored before SetValue, so that handlers of onChange already get the new index().
  chosen_ = index;
  SetValue(items[index]);
  onSelect.Emit();
}

void PopupList::OnClick(const PointerEvent& event) {
  Button::OnClick(event);
  Open();
}

void PopupList::Open() {
  if (isOpen() || items.empty() || !running()) return;
  if (!menu) throw Error("pop-up list \"{}\" has no menu template", object().path());
  const WidgetRoot& root = WidgetRoot::Above(object());
  openMenu_ = menu->Instantiate(&root.object());
  openMenu_->RequireComponent<Panel>().RaiseAbove(object());
  PointerListener::Of(*openMenu_).onPress = [list = Handle<PopupList>(this)](SceneObject&,
                                                                             bool pressed) {
    if (list && pressed) list->Close();
  };

  SceneObject& body = openMenu_->Require("body");
  rows_ = body.GetComponentInTree<ScrollingList>();
  PlaceMenu(body.RequireComponent<Widget>(), root);
  // Must be set before Highlight, which has the list fill its rows through this callback.
  rows_->onItemRefresh = [list = Handle<PopupList>(this)](SceneObject& row, int index) {
    if (list) list->FillRow(row, index);
  };
  Highlight(index());
  WidgetInput::SetFocus(this);
}

void PopupList::Close() {
  if (!isOpen()) return;
  openMenu_->SetActive(false);
  // openMenu_ is emptied before Destroy is called, so isOpen() is already false for whatever that
  // sets off.
  std::exchange(openMenu_, nullptr)->Destroy();
}

void PopupList::PlaceMenu(Widget& body, const Widget& root) {
  const Rect button = RelativeTransform(object(), &root.object())
                          .Bounds(object().RequireComponent<Widget>().rect());
  const Rect screen = root.rect();
  // What the body adds around the rows, measured before SetSize below changes its height.
  const float frame = body.height() - rows_->object().RequireComponent<Panel>().height();
  const auto rows = static_cast<float>(std::min<std::size_t>(items.size(), kMostRowsShown));
  const float wanted = frame + rows * rows_->itemHeight;

  // Room for the menu, less one gap at the button and one at the screen's edge; y grows upwards.
  // With a button from y 100 to 130 on a screen from 0 to 600, below is 92 and above 462, so a
  // menu that wants 250 opens upwards with its bottom at 134.
  const float below = button.y - screen.y - 2 * kGap;
  const float above = screen.max().y - button.max().y - 2 * kGap;
  const bool drops = below >= wanted || below >= above;
  const float height = std::min(wanted, drops ? below : above);
  body.SetSize({button.width, height});
  body.SetAnchor({.left = button.x - screen.x,
                  .bottom = (drops ? button.y - kGap - height : button.max().y + kGap) - screen.y});
}

void PopupList::FillRow(SceneObject& row, int index) {
  // The list keeps the count from the last Mark, while items may have become shorter since.
  if (index >= std::ssize(items)) return;
  Label* text = row.GetComponentInTree<Label>();
  if (!text) throw Error("the menu rows of pop-up list \"{}\" have no label", object().path());
  text->SetText(items[index]);
  row.RequireComponent<Sprite>().SetAlpha(index == highlighted_ ? 1 : 0);
  row.Require("mark").SetActive(index == this->index());
  PointerListener& listener = PointerListener::Of(row);
  listener.onHover = [list = Handle<PopupList>(this), index](SceneObject&, bool over) {
    // A row that the keyboard scrolls under a resting pointer must not take the highlight.
    if (list && over && WidgetInput::pointerPosition() != list->restingPointer_) list->Mark(index);
  };
  listener.onClick = [list = Handle<PopupList>(this), index](SceneObject&) {
    if (!list) return;
    list->Close();
    list->Select(index);
  };
}

void PopupList::Mark(int index) {
  highlighted_ = index;
  // Setting the count, even to the same number, makes the list fill its rows again, and FillRow
  // then draws the new highlight.
  if (rows_) rows_->SetCount(static_cast<int>(items.size()));
}

void PopupList::Highlight(int index) {
  restingPointer_ = WidgetInput::pointerPosition();
  // Callers may pass an index out of range: -1, for a value that is not among the items, becomes
  // 0, and items.size(), from the End key, becomes the last item.
  Mark(std::max(0, std::min(index, static_cast<int>(items.size()) - 1)));
  rows_->Reveal(highlighted_);
}

void PopupList::OnKey(const InputEvent& event) {
  if (event.kind != InputEvent::Kind::KeyDown) return;
  if (!isOpen()) return event.key == Key::Down ? Open() : Button::OnKey(event);
  switch (event.key) {
    case Key::Up:
      return Highlight(highlighted_ - 1);
    case Key::Down:
      return Highlight(highlighted_ + 1);
    case Key::PageUp:
      return Highlight(highlighted_ - kMostRowsShown);
    case Key::PageDown:
      return Highlight(highlighted_ + kMostRowsShown);
    case Key::Home:
      return Highlight(0);
    case Key::End:
      return Highlight(static_cast<int>(items.size()));
    case Key::Enter:
    case Key::Space:
      if (event.repeat) return;
      Close();
      return Select(highlighted_);
    case Key::Escape:
    case Key::Tab:
      return Close();
    default:
      return;
  }
}

}  // namespace engine

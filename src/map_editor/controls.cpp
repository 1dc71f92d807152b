/*
 * Helps panels read numbers from inputs, show values in them, bind buttons and fill lists. The
 * readers throw errors worded for the user, and BindClick runs its action through Attempt, so a
 * click handler can call them without catching anything itself.
 */
#include "map_editor/controls.h"

#include <limits>

#include "map_editor/toast.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/ui/layouts.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/text_input.h"
#include "platform/ui/widget_input.h"

namespace Map {

void BindClick(SceneObject& button, std::function<void()> action) {
  engine::PointerListener::Of(button).onClick = [action = std::move(action)](SceneObject&) {
    // A copy, because the action may bind this very button anew.
    const std::function<void()> running = action;
    Attempt("", running);
  };
}

int ReadNumber(const TextInput& input, std::string_view caption) {
  // Parsing comes first, and the later tests only choose the message: empty, an integer too large
  // for int, or no integer at all.
  if (const std::optional<int> number = engine::ParseInt(input.value())) return *number;
  if (input.value().empty()) throw engine::Error("{}不能为空", caption);
  if (engine::IsIntOutOfRange(input.value())) {
    throw engine::Error("{}“{}”超出了整数的范围（{} 到 {}）", caption, input.value(),
                        std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  }
  throw engine::Error("{}“{}”不是有效的整数", caption, input.value());
}

int ReadNonNegative(const TextInput& input, std::string_view caption) {
  const int number = ReadNumber(input, caption);
  if (number < 0) throw engine::Error("{}须是 0 或更大的整数，不能是 {}", caption, number);
  return number;
}

// Writes to the label directly, because SetValue would tell the change handlers.
void ShowValue(TextInput& input, std::string value) { input.label->SetText(std::move(value)); }

void ShowInPlaceOfTyped(TextInput& input, std::string value) {
  input.SetValue(std::move(value));
  // The input has the focus already; asking for it again is what selects the new text.
  if (engine::WidgetInput::focus() == &input) input.Focus();
}

// Surplus children stay: a list of 5 asked for 3 keeps 5, so the caller must deal with the rest.
void GrowList(GridLayout& list, const SceneObject& row, int count) {
  while (list.object().childCount() < count) row.Instantiate(&list.object());
  list.LayOut();
}

void ClearChilds(SceneObject& parent) {
  for (SceneObject* child : parent.children()) child->DestroyNow();
}

}  // namespace Map

// What all panels do with their buttons, inputs and lists.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "map_editor/engine_names.h"

namespace Map {

// Replaces the object's click handler. An exception that leaves `action` is shown as a toast.
void BindClick(SceneObject& button, std::function<void()> action);

// Throws an error for the user, which calls the input `caption`, when it holds no integer.
int ReadNumber(const TextInput& input, std::string_view caption);
// The same, and throws as well for a number below 0.
int ReadNonNegative(const TextInput& input, std::string_view caption);
// Shows a stored value without telling the input's change handlers, which would store it again.
void ShowValue(TextInput& input, std::string value);
// Puts `value` in place of what the user typed, and selects it while the user is typing there, so
// that the next keys replace it: an emptied count that shows 0 then becomes 3, not 03, when 3 is
// typed. Tells the change handlers.
void ShowInPlaceOfTyped(TextInput& input, std::string value);

// Adds copies of `row` until the grid has `count` children, and lays it out.
void GrowList(GridLayout& list, const SceneObject& row, int count);
// Destroys the children of `parent` at once.
void ClearChilds(SceneObject& parent);

}  // namespace Map

// The way to members that have no binding: by name, through the class's field description. Values
// have the form that they have in scene files, except that references are the objects themselves.
#pragma once

#include <string_view>

#include "platform/base/json.h"
#include "platform/script/crossing.h"

engine::script::Slot GetDescribedField(engine::Object& self, const engine::ScriptType&,
                                       std::string_view name);
void SetDescribedField(engine::Object& self, std::string_view name,
                       const engine::script::Slot& value);
// `arguments` is an array or a list, or null for none.
engine::Json CallDescribedMethod(engine::Object& self, std::string_view name,
                                 const engine::script::Slot& arguments);
// A list of the game's values, or null for none, as a described method takes them.
engine::Json::Items DescribedArguments(const engine::script::Slot& arguments);

// Names for the values of an enumeration. With them, files may give a value by name as well as by
// number.
#pragma once

#include <span>
#include <string_view>

#include "platform/base/for_each_macro.h"

namespace engine {

struct EnumEntry {
  std::string_view name;
  int value;
};

// Stands after the enumeration, in its namespace: ENGINE_ENUM(Wrap, Clamp, Repeat)
#define ENGINE_ENUM(Name, ...)                                                     \
  [[maybe_unused]] inline std::span<const ::engine::EnumEntry> EnumEntries(Name) { \
    using Enum = Name;                                                             \
    static constexpr ::engine::EnumEntry kEntries[] = {                            \
        ENGINE_FOR_EACH(ENGINE_ENUM_ENTRY, __VA_ARGS__)};                          \
    return kEntries;                                                               \
  }
#define ENGINE_ENUM_ENTRY(name) {#name, static_cast<int>(Enum::name)},

// Empty for a value without a name.
template <class Enum>
std::string_view EnumName(Enum value) {
  for (const EnumEntry& entry : EnumEntries(value)) {
    if (entry.value == static_cast<int>(value)) return entry.name;
  }
  return {};
}

}  // namespace engine

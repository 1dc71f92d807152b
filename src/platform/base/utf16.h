// Conversions for interfaces that speak UTF-16. What is malformed becomes kReplacementCharacter.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace engine

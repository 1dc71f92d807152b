// The names of C++ classes, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace QuillFramework {

// "QuillFramework.AssetRes", spelled as the game's code knows it.
std::string FullTypeName(const std::type_info& type);
// "AssetRes".
std::string SimpleTypeName(const std::type_info& type);

}  // namespace QuillFramework

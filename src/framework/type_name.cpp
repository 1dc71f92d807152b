/*
 * Demangles the names of C++ types through the ABI library and writes their scopes with dots.
 */
#include "framework/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/text.h"

namespace QuillFramework {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  // The demangler returns null on failure, and then the raw name is used.
  return engine::ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind('.') + 1);
}

}  // namespace QuillFramework

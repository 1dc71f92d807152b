// Writes the C# side of the program's bindings. Together with managed/ it is compiled into the
// library that game code is built against.
#pragma once

#include <string>

#include "platform/script/bound_class.h"

namespace engine::script {

// Throws, naming the member, when a binding uses a type that is not bound.
std::string LibrarySource();
// Tells whether a compiled library belongs to this program.
const std::string& LibraryFingerprint();

// The shape that has to be registered for a callback parameter, as in "(int, Vec3)".
std::string ShapeOf(const TypeRef& callback);

}  // namespace engine::script

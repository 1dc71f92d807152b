// Compiles C# for tests and benchmarks, the way a game is compiled.
#pragma once

#include <string>
#include <string_view>

#include "platform/script/script_domain.h"

namespace test {

struct Assembly {
  engine::Bytes code;
  engine::Bytes symbols;
};

// The source is the file "game.cs", and may use the common namespaces of the class library and
// Tessary.Engine without naming them. Throws with the compiler's messages.
Assembly CompileCSharp(std::string_view source,
                       const std::string& hostLibrary = engine::ScriptDomain::BuiltHostLibrary());

}  // namespace test

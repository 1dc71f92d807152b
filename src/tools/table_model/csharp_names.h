// Whether a name may stand in the generated value-object class as it is written there.
#pragma once

#include <string_view>

namespace tables {

// A C# identifier that is no reserved keyword. Letters and digits of every script count, as the
// compiler reads them; a combining mark does not, though the compiler would take one after the
// first character.
bool IsCSharpName(std::string_view name);

bool IsCSharpKeyword(std::string_view name);

}  // namespace tables

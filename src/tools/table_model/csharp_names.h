// Whether a name may stand in the generated value-object class as it is written there.
#pragma once

#include <string_view>

namespace tables {

// A C# identifier that is no reserved keyword, in letters of the scripts that the check knows:
// Latin, Greek, Cyrillic, the ideographs, kana and Hangul. It refuses letters of other scripts and
// combining marks, which a compiler would take, rather than ever let through a name that it would
// not.
bool IsCSharpName(std::string_view name);

bool IsCSharpKeyword(std::string_view name);

}  // namespace tables

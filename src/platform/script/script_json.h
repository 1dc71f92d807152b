// The JSON reader and writer for the record classes of game code. A record is mapped by the names
// of its public fields and properties.
#pragma once

#include "platform/script/script_domain.h"

namespace engine {

// The signatures of Json.ToObject<T>(text) and Json.ToText(value).
using ReadScriptJson = Json(const ScriptType&, std::string_view);
using WriteScriptJson = std::string(const Json&);

void RegisterJsonRedirections(ScriptDomain& domain);

}  // namespace engine

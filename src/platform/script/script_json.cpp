#include "platform/script/script_json.h"

#include "platform/base/json.h"

namespace engine {

// Crossing the border does the mapping, in both directions.
void RegisterJsonRedirections(ScriptDomain& domain) {
  domain.Redirect<ReadScriptJson>(
      "Json.ToObject", [](const ScriptType&, std::string_view text) { return Json::Parse(text); });
  domain.Redirect<WriteScriptJson>("Json.ToText", [](const Json& value) { return value.Dump(); });
}

}  // namespace engine

// Entry calls are the host's only way into the game's code: static methods of one class, by name.
#pragma once

#include "platform/base/log.h"
#include "platform/script/script_domain.h"

// Gives none when the game has no such method. Without a loaded assembly it logs an error.
template <class... Args>
engine::ScriptObject EntryCall(engine::ScriptDomain* domain, std::string_view method,
                               const Args&... args) {
  if (!domain || !domain->loaded()) {
    engine::LogError("entry call {}: the game's assembly is not loaded", method);
    return {};
  }
  return domain->Invoke("HotFix_Tessary.HotFix_Main", method, args...);
}

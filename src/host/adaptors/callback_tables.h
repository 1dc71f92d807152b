// The callbacks that game code may hand to the host, in the order of their registration.
#pragma once

#include <span>
#include <string_view>

#include "platform/script/script_domain.h"

// A callback shape, or, with a delegate type, the convertor that makes that type from the shape.
struct CallbackRegistration {
  std::string_view shape;
  std::string_view hostDelegate = {};
};

// The scene object's redirections are registered between these two.
std::span<const CallbackRegistration> CallbacksBeforeRedirections();
std::span<const CallbackRegistration> CallbacksAfterRedirections();

void RegisterCallbacks(engine::ScriptDomain& domain, std::span<const CallbackRegistration> table);

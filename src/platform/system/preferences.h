// The player's preferences: a few texts by key, kept in "preferences.json" in the persistent data
// folder. Every change is on disk when the call returns.
#pragma once

#include <optional>
#include <string>

namespace engine {

class Preferences {
 public:
  static std::optional<std::string> Get(const std::string& key);
  // Throws when the file cannot be written.
  static void Set(const std::string& key, const std::string& value);
};

}  // namespace engine

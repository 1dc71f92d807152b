#include "platform/system/preferences.h"

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/log.h"

namespace engine {
namespace {

std::string FilePath() { return Application::persistentFolder + "/preferences.json"; }

// Read anew each time: the game and the tools share the data folder and may run side by side.
Json ReadAll() {
  if (!FileExists(FilePath())) return Json::Object();
  const std::string text = ReadText(FilePath());
  try {
    return Json::Object(Json::Parse(text).members());
  } catch (const Error& error) {
    const std::string kept = FilePath() + ".damaged";
    LogError("{}: {}; starting afresh, the old file is kept as {}", FilePath(), error.what(), kept);
    WriteText(kept, text);
    RemovePath(FilePath());
    return Json::Object();
  }
}

}  // namespace

std::optional<std::string> Preferences::Get(const std::string& key) {
  const Json all = ReadAll();
  const Json* value = all.Find(key);
  return value ? std::optional(value->ToText()) : std::nullopt;
}

void Preferences::Set(const std::string& key, const std::string& value) {
  Json all = ReadAll();
  all.Set(key, value);
  CreateFolder(Application::persistentFolder);
  WriteText(FilePath(), all.Dump());
}

}  // namespace engine

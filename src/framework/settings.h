// The settings of a build: what differs between a developer's machine, a test channel and a
// release. sample/settings.json holds the sample's values.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/application.h"
#include "platform/base/json.h"
#include "platform/base/object.h"

struct Settings {
  ENGINE_RECORD(Settings)

  std::string appVersion;
  std::string testHost = "127.0.0.1";
  int testPort = 8080;
  std::string releaseHost;
  // What the desktop's Java side answers as channel JSON.
  engine::Json channel = engine::Json::Object();
  // "lan", "mobile" or "none".
  std::string reachability = "lan";
  bool remoteDebugging = false;

  // Three digits that guard template changes in the table editor.
  std::string accessCode;

  // Credentials of the audio/video service. The signatures are never logged.
  std::uint32_t appId_Test = 0;
  std::string appSign_Test;
  std::uint32_t appId_Release = 0;
  std::string appSign_Release;

  static Settings& Current();

  // Takes the keys that the file has. An unknown key or a bad value is an error that names it.
  void ReadFile(const std::string& path);
  // Hands the platform its share: the version and the reachability.
  void ApplyToApplication() const;
};

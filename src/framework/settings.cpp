/*
 * Reads a build's settings from JSON into one record and hands part of them to the platform.
 * ReadFile fills the members through the field description and then checks them, and a value that
 * fails ends the read with an error. ApplyToApplication parses the reachability text again, so it
 * throws on the same words that the check refuses.
 */
#include "framework/settings.h"

#include "platform/base/describe.h"

using namespace engine;

namespace {

struct StrictContext : ReadContext {
  bool strict() const override { return true; }
};

Reachability ParseReachability(const std::string& text) {
  if (text == "lan") return Reachability::LocalArea;
  if (text == "mobile") return Reachability::MobileData;
  if (text == "none") return Reachability::None;
  throw Error("reachability: \"{}\" is none of lan, mobile, none", text);
}

// For three digits, "12a" has the right length but fails on the letter, and "1234" fails on the
// length.
bool Consists(const std::string& text, std::size_t length, const char* characters) {
  return text.size() == length && text.find_first_not_of(characters) == text.npos;
}

void Check(const Settings& settings) {
  // Called only for its exception; the result is dropped.
  ParseReachability(settings.reachability);
  if (settings.testPort < 1 || settings.testPort > 65535) {
    throw Error("testPort: {} is not a port", settings.testPort);
  }
  if (!settings.channel.IsObject()) throw Error("channel: expected an object");
  if (!Consists(settings.accessCode, 3, "0123456789")) {
    throw Error("accessCode: expected three digits");
  }
  if (!Consists(settings.appSign_Test, 64, "0123456789abcdef") ||
      !Consists(settings.appSign_Release, 64, "0123456789abcdef")) {
    throw Error("appSign_Test, appSign_Release: expected 64 lower-case hexadecimal digits");
  }
}

}  // namespace

ENGINE_DESCRIBE(Settings) {
  ENGINE_FIELDS(appVersion, testHost, testPort, releaseHost, channel, reachability, remoteDebugging,
                accessCode, appId_Test, appSign_Test, appId_Release, appSign_Release);
}

Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

void Settings::ReadFile(const std::string& path) {
  const Json json = Json::ParseFile(path);
  InPlace(path, [&] {
    StaticType().Read(*this, json, StrictContext());
    // The check comes last because it judges the whole record, including members that the file did
    // not set.
    Check(*this);
  });
}

void Settings::ApplyToApplication() const {
  Application::version = appVersion;
  Application::reachability = ParseReachability(reachability);
}

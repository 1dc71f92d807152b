/*
 * Derives the server addresses from the connect type and the settings, and fills the shared state
 * from the channel JSON. Addresses are built in layers: protocol and host give the origin, the
 * game code gives the hall folder, and the endpoints add their paths. No address is cached here,
 * so a changed connect type shows in the next one built, while strings handed out earlier keep the
 * old server.
 */
#include "framework/data_manager.h"

#include "framework/settings.h"
#include "platform/base/error.h"

using namespace engine;

namespace {

// Develop, Review, Intranet and numbers outside the enumeration fall to the test host.
bool UsesReleaseHost() {
  return DataManager::CurConnectType == DataManager::ConnectType::Release ||
         DataManager::CurConnectType == DataManager::ConnectType::Product;
}

std::string Origin() { return DataManager::protocolShort() + "://" + DataManager::domainName(); }

std::string HallUrl() { return Origin() + "/" + DataManager::hallServer(); }

std::optional<int> IntegerAt(const Json& json, std::string_view key) {
  const Json* value = json.Find(key);
  if (!value) return std::nullopt;
  return InPlace(key, [&] { return value->AsInt(); });
}

}  // namespace

std::uint32_t DataManager::appId_Test() { return Settings::Current().appId_Test; }
const std::string& DataManager::appSign_Test() { return Settings::Current().appSign_Test; }
std::uint32_t DataManager::appId_Release() { return Settings::Current().appId_Release; }
const std::string& DataManager::appSign_Release() { return Settings::Current().appSign_Release; }

std::string DataManager::protocolShort() { return UsesReleaseHost() ? "https" : "http"; }

// The test host carries its port, as in "host:8080". ServerFailure compares against this exact
// text.
std::string DataManager::domainName() {
  const Settings& settings = Settings::Current();
  return UsesReleaseHost() ? settings.releaseHost
                           : fmt::format("{}:{}", settings.testHost, settings.testPort);
}

// Product shares the release host but not this code: its hall is "tqor_hall", and only Release
// gets "tqen_hall".
std::string DataManager::tqtq() { return CurConnectType == ConnectType::Release ? "tqen" : "tqor"; }
std::string DataManager::hallServer() { return tqtq() + "_hall"; }
std::string DataManager::ErrCollectUrl() { return HallUrl() + "/exception"; }
std::string DataManager::PatchesUrl() { return HallUrl() + "/patches"; }
std::string DataManager::TevuMaiDianUrl() { return HallUrl() + "/maidian"; }
std::string DataManager::HotPackageUrl() { return Origin() + "/tqpatches/tqor"; }
std::string DataManager::CdnPackageUrl() { return HotPackageUrl(); }

std::string DataManager::PrepareUrl() {
  return fmt::format("{}/prepare?channel={}&subChannel={}&apkver={}", HallUrl(), Channel,
                     SubChannel, ApkVersion());
}

std::string DataManager::ServerFailure(std::string_view request, std::string_view url,
                                       std::string_view error) {
  const std::string said = fmt::format("{} failed: {}. It went to {}", request, error, url);
  // The game's code may name a server of its own, and an address made earlier outlives a change
  // of the connect type: the settings are named only when they chose the server that was tried.
  const std::size_t scheme = url.find("://");
  const std::string_view server =
      scheme == std::string_view::npos ? std::string_view{} : url.substr(scheme + 3);
  // What follows the scheme, say "host:8080/tqor_hall/patches", is cut at the first "/", "?" or
  // "#" to "host:8080". An address without a scheme leaves the server empty.
  if (server.substr(0, server.find_first_of("/?#")) != domainName()) return said + ".";
  const char* settings = UsesReleaseHost() ? "the setting releaseHost names"
                                           : "the settings testHost and testPort name";
  return fmt::format("{}, the game server that {}.", said, settings);
}

std::string DataManager::ApkVersion() {
  // Relies on Develop being the first enumerator and Product the last. A connect type of 7 gives
  // an empty version, and PrepareUrl then ends in "apkver=".
  const bool known =
      CurConnectType >= ConnectType::Develop && CurConnectType <= ConnectType::Product;
  return known ? Application::version : "";
}

std::string DataManager::GetDeviceId() {
  if (!TvPresetProperties || TvPresetProperties->empty()) return "";
  const Json properties = Json::Parse(*TvPresetProperties);
  const Json* id = properties.Find("device_id");
  return id && !id->IsNull() ? id->ToText() : "";
}

// Forgets the room, the stream and the player type; the login fields stay.
void DataManager::ResetLiveData() {
  roomId.clear();
  streamId.clear();
  PlayerType = 0;
}

void DataManager::ApplyChannelJson(const Json& json) {
  if (!json.IsObject()) json.ThrowExpected("an object");
  if (const auto value = IntegerAt(json, "channel")) Channel = *value;
  if (const auto value = IntegerAt(json, "subChannel")) SubChannel = *value;
  if (const auto value = IntegerAt(json, "loginType")) CurLoginType = LoginType{*value};
  // The number is not checked against the enumeration: 9 is stored as it is and then means the
  // test host, "tqor" and an empty ApkVersion().
  if (const auto value = IntegerAt(json, "connectType")) CurConnectType = ConnectType{*value};
  // The Java side sends 0 for "on".
  if (const auto value = IntegerAt(json, "UseLocalRes")) UseLocalRes = *value == 0;
}

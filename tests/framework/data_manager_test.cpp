#include "framework/data_manager.h"

#include "framework/settings.h"
#include "platform/base/error.h"
#include "tests/support/test_support.h"

namespace {

TEST(DataManager, AddressesFollowTheConnectType) {
  Settings::Current().releaseHost = "game.example";
  const std::tuple<int, std::string, const char*, const char*> cases[] = {
      {0, "http://127.0.0.1:8080", "/tqor_hall", "1.0.0"},
      {1, "https://game.example", "/tqen_hall", "1.0.0"},
      {3, "http://127.0.0.1:8080", "/tqor_hall", "1.0.0"},
      {4, "https://game.example", "/tqor_hall", "1.0.0"},
      {5, "http://127.0.0.1:8080", "/tqor_hall", ""}};
  for (const auto& [type, origin, hall, version] : cases) {
    DataManager::CurConnectType = DataManager::ConnectType{type};
    EXPECT_EQ(DataManager::PrepareUrl(),
              origin + hall + "/prepare?channel=100001&subChannel=1&apkver=" + version);
    EXPECT_EQ(DataManager::ErrCollectUrl(), origin + hall + "/exception");
    EXPECT_EQ(DataManager::CdnPackageUrl(), origin + "/tqpatches/tqor");
  }
}

TEST(DataManager, DeviceIdComesFromThePresetProperties) {
  EXPECT_EQ(DataManager::GetDeviceId(), "");
  const std::pair<const char*, const char*> cases[] = {{R"({"device_id": "d-1"})", "d-1"},
                                                       {R"({"device_id": 12})", "12"},
                                                       {R"({"device_id": null})", ""},
                                                       {"{}", ""},
                                                       {"", ""}};
  for (const auto& [properties, id] : cases) {
    DataManager::TvPresetProperties = properties;
    EXPECT_EQ(DataManager::GetDeviceId(), id);
  }
  DataManager::TvPresetProperties = "{";
  EXPECT_THROW(DataManager::GetDeviceId(), engine::Error);
}

}  // namespace

/*
 * Checks how addresses, channel settings and the device id follow from DataManager's static state.
 * That state outlives each step, so a later expectation in a test builds on what the earlier steps
 * have set.
 */
#include "framework/data_manager.h"

#include "framework/settings.h"
#include "platform/base/error.h"
#include "tests/support/test_support.h"

namespace {

TEST(DataManager, AddressesFollowTheConnectType) {
  Settings::Current().releaseHost = "game.example";
  // Types 1 and 4 use the release host over https, the others here the local address. Type 1 alone
  // has the tqen hall, and type 5 alone leaves the version empty. The package folder below is the
  // same for all of them, type 1 included.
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

TEST(DataManager, ChannelJsonSetsOnlyTheKeysItHas) {
  using Connect = DataManager::ConnectType;
  // An unknown key is passed over without an error, and the values from before stay.
  DataManager::ApplyChannelJson(engine::Json::Parse(R"({"other": "x"})"));
  EXPECT_EQ(DataManager::Channel, 100001);
  EXPECT_TRUE(DataManager::UseLocalRes);

  DataManager::ApplyChannelJson(engine::Json::Parse(
      R"({"connectType": 4, "channel": 7, "subChannel": 8, "loginType": 2, "UseLocalRes": 1})"));
  EXPECT_EQ(DataManager::Channel, 7);
  EXPECT_EQ(DataManager::SubChannel, 8);
  EXPECT_EQ(DataManager::CurLoginType, DataManager::LoginType::KeloSDK);
  EXPECT_EQ(DataManager::CurConnectType, Connect::Product);
  EXPECT_FALSE(DataManager::UseLocalRes);
  // The flag runs against its key: 0 turns local resources on, and 1 or 2 turns them off. It is
  // off when the loop starts, so each of the three values has to flip it.
  for (const auto& [value, local] : {std::pair(0, true), std::pair(2, false), std::pair(0, true)}) {
    DataManager::ApplyChannelJson(engine::Json::Object({{"UseLocalRes", value}}));
    EXPECT_EQ(DataManager::UseLocalRes, local);
  }

  // Keys before the bad one stay applied.
  EXPECT_THROW(DataManager::ApplyChannelJson(
                   engine::Json::Parse(R"({"channel": 9, "subChannel": "a", "connectType": 1})")),
               engine::Error);
  EXPECT_EQ(DataManager::Channel, 9);
  // connectType stands after the bad subChannel, so its 1 is not applied and the 4 from above
  // remains.
  EXPECT_EQ(DataManager::CurConnectType, Connect::Product);
}

TEST(DataManager, DeviceIdComesFromThePresetProperties) {
  EXPECT_EQ(DataManager::GetDeviceId(), "");
  // A number is turned into text. A null, a missing key and an empty text all give an empty id.
  const std::pair<const char*, const char*> cases[] = {{R"({"device_id": "d-1"})", "d-1"},
                                                       {R"({"device_id": 12})", "12"},
                                                       {R"({"device_id": null})", ""},
                                                       {"{}", ""},
                                                       {"", ""}};
  for (const auto& [properties, id] : cases) {
    DataManager::TvPresetProperties = properties;
    EXPECT_EQ(DataManager::GetDeviceId(), id);
  }
  // Unlike an empty text, JSON that breaks off is an error.
  DataManager::TvPresetProperties = "{";
  EXPECT_THROW(DataManager::GetDeviceId(), engine::Error);
}

}  // namespace

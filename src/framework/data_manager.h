// The process-wide configuration and login state, and the builders of every server address. The
// channel JSON, the Android messages and the game's assembly write it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"

class DataManager {
 public:
  DataManager() = delete;

  // The channel JSON may hold values that neither enumeration names.
  enum class ConnectType : std::int32_t { Develop, Release, Review, Intranet, Product };
  enum class LoginType : std::int32_t { Normal, SDKVarn, KeloSDK, TruskSDK, OndraSDK };

  static inline int Channel = 100001;
  static inline int SubChannel = 1;
  static inline ConnectType CurConnectType = ConnectType::Develop;
  static inline LoginType CurLoginType = LoginType::Normal;
  // Built-in resources and a development assembly, with no first-run copy and no patches.
  static inline bool UseLocalRes = true;
  static inline bool UsePdb = true;
  static inline bool IsSwitchAccount = false;
  static inline bool IsAvloTest = false;

  static inline std::string roomId;
  static inline std::string streamId;
  static inline std::string cloudUserId;
  static inline std::string cloudUserName;
  static inline std::string cloudPhone;
  static inline std::string cloudToken;  // never logged
  static inline std::string cId = "1111";
  static inline int PlayerType = 0;
  static inline std::string TAMOUserId;
  static inline std::string TAMOUserName;
  static inline std::string TAMOState;
  static inline std::string TAMOPhone;
  static inline std::optional<std::string> DistinctId;
  static inline std::optional<std::string> TvPresetProperties;

  static std::uint32_t appId_Test();
  static const std::string& appSign_Test();
  static std::uint32_t appId_Release();
  static const std::string& appSign_Release();

  static std::string protocolShort();
  static std::string domainName();
  // The game code.
  static std::string tqtq();
  static std::string hallServer();
  static std::string ErrCollectUrl();
  static std::string PatchesUrl();
  static std::string PrepareUrl();
  static std::string TevuMaiDianUrl();
  static std::string HotPackageUrl();
  static std::string CdnPackageUrl();

  // For the log: a request to the game server that failed, the address it went to, and the
  // settings that chose that address when they did. `request` names it, such as "The prepare
  // request".
  static std::string ServerFailure(std::string_view request, std::string_view url,
                                   std::string_view error);

  static std::string ApkVersion();
  // Throws when TvPresetProperties is not JSON.
  static std::string GetDeviceId();
  static void ResetLiveData();

  // Applies the keys that are present. One that is not an integer throws; earlier ones stay
  // applied.
  static void ApplyChannelJson(const engine::Json& json);
};

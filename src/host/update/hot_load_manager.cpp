#include "host/update/hot_load_manager.h"

#include "framework/data_manager.h"
#include "framework/quill_tool.h"
#include "platform/base/application.h"
#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/net/web_request.h"

using namespace engine;

namespace QuillFramework {

HotLoadManager& HotLoadManager::Instance() {
  static HotLoadManager instance;
  return instance;
}

HotLoadManager::HotLoadManager()
    : localPath(Application::persistentFolder + "/ABResources/"),
      rootConfigPath(DataManager::HotPackageUrl() + "/rootConfig.json") {}

std::string HotLoadManager::GetPatchesUrl(std::string_view version) {
  return fmt::format("{}?resver={}&apkver={}", DataManager::PatchesUrl(), version,
                     DataManager::ApkVersion());
}

std::string HotLoadManager::GetReportUrl() { return DataManager::PatchesUrl(); }

FrameTask HotLoadManager::SetConfig() {
  constexpr double kTimeoutSeconds = 5;
  HotLoadManager& state = Instance();
  const WebReply reply = co_await WebGet(state.rootConfigPath, kTimeoutSeconds);
  state.config.reset();
  if (!reply.ok()) {
    LogError(DataManager::ServerFailure("The root configuration request", state.rootConfigPath,
                                        reply.error));
    co_return;
  }
  try {
    state.config = FromJson<Config>(Json::Parse(reply.body));
  } catch (const Error& error) {
    LogError("{}: {}", state.rootConfigPath, error.what());
  }
}

bool HotLoadManager::IsLoadHot(std::string_view urlVer, std::string_view localVer) {
  for (std::size_t index = 0; index < 3; ++index) {
    const int local = VersionPart(localVer, index);
    const int remote = VersionPart(urlVer, index);
    if (local != remote) return local < remote;
  }
  return false;
}

void HotLoadManager::ReadLocalVersion() {
  if (LocalVersion && !FileExists(versionPath)) return;
  LocalVersion = std::make_shared<VersionConfig>();
  try {
    *LocalVersion = FromJson<VersionConfig>(Json::Parse(QuillTool::ReadFile(versionPath)));
  } catch (const Error& error) {
    LogError("{} counts as version {}: {}", versionPath, LocalVersion->version, error.what());
  }
}

}  // namespace QuillFramework

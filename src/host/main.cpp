#include "host/main.h"

#include "framework/android/android_utils.h"
#include "framework/data_manager.h"
#include "host/common_object_pool.h"
#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/gfx/material.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/renderer_feature.h"
#include "platform/system/window.h"

using namespace engine;
using namespace QuillFramework;

ENGINE_DESCRIBE(Main) {
  ENGINE_FIELDS(rendererData, baseCamera, combatCamera, uiCamera, ObjectPool, GlobalVolume,
                GlobalVolumeBlur, GlobalVolumeCombat, CombatRoot, FirstLoadGo, UserAgreeGo,
                PermissionTipGo, PlayerPos);

  // The Android messages.
  type.Method("PrepareGameJudge", &Main::PrepareGameJudge);
  type.Method("onKeloSdkLoginSuccess", &Main::onKeloSdkLoginSuccess);
  type.Method("onKeloSdkLoginFail", &Main::onKeloSdkLoginFail);
  type.Method("onSDKLoginSuccess", &Main::onSDKLoginSuccess);
  type.Method("onSDKLoginFail", &Main::onSDKLoginFail);
  type.Method("onLog", &Main::onLog);
  type.Method("onVerifyRealName", &Main::onVerifyRealName);
  type.Method("OnGetPresetProperties", &Main::OnGetPresetProperties);
  type.Method("OnGetDistinctId", &Main::OnGetDistinctId);
  type.Method("onSdkLogoutSuccess", &Main::onSdkLogoutSuccess);
  type.Method("onSdkSwitchAccount", &Main::onSdkSwitchAccount);
  type.Method("OnAndroidToLumoCommon", &Main::OnAndroidToLumoCommon);
  type.Method("onTAMOSDKLoginSuccess", &Main::onTAMOSDKLoginSuccess);
  type.Method("onTAMOSDKLoginFail", &Main::onTAMOSDKLoginFail);
  type.Method("onTAMOLogout", &Main::onTAMOLogout);

  // Services that have no binding; the game's code can call them by name.
  type.Method("ShowStartLoading", &Main::ShowStartLoading);
  type.Method("SetMapAddLight", &Main::SetMapAddLight);
  type.Method("SetGlitchRenderFeature", &Main::SetGlitchRenderFeature);
}

ENGINE_DESCRIBE(HotLoadResUI) {}

void Main::OnCreate() {
  Application::reporting = {.analytics = false,
                            .deviceStatistics = false,
                            .initializeOnStartUp = false,
                            .limitUserTracking = false,
                            .performance = false};
  AndroidUtils::GetChannelJson();
  instance = this;
  ServeRenderPasses();
  CommonObjectPool::PoolDic.clear();
  Window::SetMaySleep(false);
  matGray = Material::FromShader("Custom/MaskGray2");

  if (Application::IsAndroid() && !DataManager::UseLocalRes) {
    AndroidUtils::JudgePermission();
  } else {
    PrepareGameJudge({});
  }
}

void Main::OnApplicationPause(bool paused) {
  // A copy, since the callback may replace itself.
  if (const auto callback = onApplicationPause) callback(paused);
}

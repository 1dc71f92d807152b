// What reaches the game's code from outside it: the messages of the Android side, and the events of
// clips and timelines.

#include "framework/data_manager.h"
#include "host/main.h"
#include "host/scripting/entry_call.h"
#include "platform/base/json.h"
#include "platform/base/text.h"

using namespace engine;

namespace {

// The error does not show the value, which may be a token.
void StoreIfPresent(const Json& data, std::string_view key, std::string& field) {
  const Json* value = data.Find(key);
  if (!value) return;
  if (!value->IsString()) throw InvalidCastError("login data: \"{}\" is not a text", key);
  field = value->AsString();
}

void MaskTokens(Json& json) {
  if (json.IsArray()) {
    for (Json& item : json.items()) MaskTokens(item);
  } else if (json.IsObject()) {
    for (auto& [name, value] : json.members()) {
      if (ToLower(name).find("token") != std::string::npos) value = "***";
      MaskTokens(value);
    }
  }
}

std::string WithoutTokens(const std::string& text) {
  const Json data = Json::Parse(text);
  Json masked = data;
  MaskTokens(masked);
  return masked == data ? text : masked.Dump();
}

}  // namespace

void Main::onKeloSdkLoginSuccess(const std::string& userId) {
  DataManager::cloudUserId = userId;
  Log("Lumo:DataManager数据--- cloudUserId:{}", DataManager::cloudUserId);
  EntryCall(appdomain, "KeloSDKLogin");
}

void Main::onKeloSdkLoginFail(const std::string& message) {
  Log("Lumo:onKeloSdkLoginFail, msg:{}", message);
  EntryCall(appdomain, "KeloSDKLoginFail", message);
}

void Main::onSDKLoginSuccess(const std::string& userData) {
  const Json data = Json::Parse(userData);
  StoreIfPresent(data, "userId", DataManager::cloudUserId);
  StoreIfPresent(data, "userName", DataManager::cloudUserName);
  StoreIfPresent(data, "token", DataManager::cloudToken);
  StoreIfPresent(data, "phone", DataManager::cloudPhone);
  Log("Lumo:DataManager数据--- cloudUserId:{}，cloudUserName:{}，cloudPhone:{}",
      DataManager::cloudUserId, DataManager::cloudUserName, DataManager::cloudPhone);
  StartTask(LoadHotFixAssembly());
}

void Main::onSDKLoginFail(const std::string& message) {
  Log("Lumo:onSDKLoginFail, msg:{}", message);
}

void Main::onLog(const std::string& text) { Log("Android:{}", text); }

// The Java side sends it, and neither the host nor the game has a use for it.
void Main::onVerifyRealName(const std::string& /*userId*/) {}

void Main::OnGetPresetProperties(const std::string& json) {
  DataManager::TvPresetProperties = json;
}

void Main::OnGetDistinctId(const std::string& id) { DataManager::DistinctId = id; }

void Main::onSdkLogoutSuccess(const std::string& message) {
  Log("Lumo:onSdkLogoutSuccess, msg:{}", message);
  EntryCall(appdomain, "SdkLogoutSuccess", message);
}

void Main::onSdkSwitchAccount(const std::string& userId) {
  Log("Lumo:onSwitchAccount, useId:{}", userId);
  EntryCall(appdomain, "SdkSwitchAccount", userId);
}

void Main::OnAndroidToLumoCommon(const std::string& json) {
  Log("Lumo:OnAndroidToLumoCommon, json:{}", json);
  EntryCall(appdomain, "OnAndroidToLumoCommon", json);
}

void Main::onTAMOSDKLoginSuccess(const std::string& userData) {
  Log("Lumo:onTAMOSDKLoginSuccess, userData:{}", WithoutTokens(userData));
  SetTamoData(userData);
  EntryCall(appdomain, "TamoLogin");
}

void Main::SetTamoData(const std::string& userData) {
  StoreIfPresent(Json::Parse(userData), "Uid", DataManager::TAMOUserId);
  Log("Lumo:Varn用户数据--- UserId:{}，UserName:{}，Phone:{}，State:{}", DataManager::TAMOUserId,
      DataManager::TAMOUserName, DataManager::TAMOPhone, DataManager::TAMOState);
}

void Main::onTAMOSDKLoginFail(const std::string& text) { Log("登录失败 {}", text); }

void Main::onTAMOLogout() {
  DataManager::TAMOUserId.clear();
  EntryCall(appdomain, "TamoLogout");
}

void Main::onAnimationEventHandler(const std::string& eventParameter) {
  EntryCall(appdomain, "AnimationEventLogic", eventParameter);
}

void Main::onTimelineEventHandler(const std::string& eventName) {
  EntryCall(appdomain, "TimelineEventLogic", eventName);
}

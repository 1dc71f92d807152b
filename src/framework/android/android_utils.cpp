#include "framework/android/android_utils.h"

#include "framework/data_manager.h"
#include "framework/quill_tool.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/system/java_bridge.h"

using namespace engine;

namespace QuillFramework {
namespace {

JavaValue CallActivity(std::string_view method, const JavaArguments& arguments = {}) {
  return JavaBridge::side().Construct(JavaBridge::kActivityClass)->Call(method, arguments);
}

void LogAndCall(std::string_view line, std::string_view method,
                const JavaArguments& arguments = {}) {
  AndroidUtils::ShowLog(line);
  if (Application::IsAndroid()) CallActivity(method, arguments);
}

}  // namespace

void AndroidUtils::ShowLog(std::string_view msg) { Log("Lumo:{}", msg); }

void AndroidUtils::GetChannelJson() {
  if (!Application::IsAndroid()) return;
  Guarded([] {
    const std::string text = AsJavaText(CallActivity("getChannelJson"));
    ShowLog("GetChannelJson");
    InPlace("channel JSON", [&] { DataManager::ApplyChannelJson(Json::Parse(text)); });
  });
}

void AndroidUtils::JudgePermission() { LogAndCall("JudgePermission", "JudgePermission"); }
void AndroidUtils::InitAllSDK() { LogAndCall("InitAllSDK", "InitAllSDK"); }
void AndroidUtils::GetChannelType() { LogAndCall("GetChannelType", "getChannelType"); }
void AndroidUtils::ExitGame() { LogAndCall("ExitGame", "ExitGame"); }

void AndroidUtils::LoginKeloSDK() { LogAndCall("LoginKeloSDK", "sendLoginMessage"); }
void AndroidUtils::LoginOutKeloSDK() { LogAndCall("LoginOutKeloSDK", "sendLoginOutMessage"); }
void AndroidUtils::VerifyRealName() { LogAndCall("VerifyRealName", "verifyRealName"); }
void AndroidUtils::LogigTAMOSDK() { CallActivity("onLoginBtnClicked"); }
void AndroidUtils::LogoutTAMOSDK() { CallActivity("onSwitchAccountBtnClicked"); }

void AndroidUtils::UpdateUserInfo(const std::string& json) {
  LogAndCall("UpdateUserInfo:" + json, "UpdateUserInfo", {json});
}

void AndroidUtils::OxReportRegister() { LogAndCall("OxReportRegister", "OxReportRegister"); }

void AndroidUtils::loginTevu(const std::string& accountId) {
  LogAndCall("loginTevu", "loginTevu", {accountId});
}

void AndroidUtils::LumoSendMsgToJava(const std::string& msg) {
  if (Application::IsAndroid()) Guarded([&] { CallActivity("LumoSendToJavaMsg", {msg}); });
}

std::string AndroidUtils::LumoSendMsgToJavaAndReceiveMsg(const std::string& msg) {
  std::string answer;
  if (Application::IsAndroid()) {
    Guarded([&] { answer = AsJavaText(CallActivity("LumoSendMsgToJavaAndReceiveMsg", {msg})); });
  }
  return answer;
}

std::string AndroidUtils::GetCid() {
  ShowLog("Lumo:获取 cid");
  const std::string text = QuillTool::ReadFileUTF8(containerIdPath, Encoding::Utf8);
  ShowLog("获取 com.tessary.kelo-cid 数据:" + text);
  std::string id = text.substr(0, text.find(','));
  ShowLog("获取 cid:" + id);
  return id;
}

}  // namespace QuillFramework

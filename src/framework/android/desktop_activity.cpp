#include "framework/android/desktop_activity.h"

#include "platform/base/application.h"

using namespace engine;

namespace QuillFramework {
namespace {

constexpr char kGuestId[] = "10001";

void Send(std::string message, std::string argument = {}) {
  JavaBridge::PostMessage(kMessageReceiver, std::move(message), std::move(argument));
}

// Wraps a method that takes no argument and gives no result.
JavaMethod Does(std::function<void()> action) {
  return [action = std::move(action)](const JavaArguments&) {
    action();
    return JavaValue();
  };
}

JavaMethod Answers(std::string message, std::string argument = {}) {
  return Does([=] { Send(message, argument); });
}

// Stands for an SDK that only takes note of something.
JavaMethod Notes(std::string what) { return Answers("onLog", std::move(what)); }

void StartAnalytics() {
  Send("OnGetPresetProperties", R"({"device_id":"desktop"})");
  Send("OnGetDistinctId", "desktop-guest");
}

void GrantPermissions() {
  StartAnalytics();
  Send("PrepareGameJudge");
}

JavaValue SendBack(const JavaArguments& arguments) {
  Send("OnAndroidToLumoCommon", AsJavaText(JavaArgument(arguments, 0)));
  return {};
}

}  // namespace

JavaMethods DesktopActivityMethods(std::string channelJson) {
  return {
      {"getChannelJson", [=](const JavaArguments&) { return channelJson; }},
      {"JudgePermission", Does(GrantPermissions)},
      {"InitAllSDK", Does(StartAnalytics)},
      {"getChannelType", Notes("channel type: desktop")},
      {"ExitGame", Does(Application::Quit)},

      {"sendLoginMessage", Answers("onKeloSdkLoginSuccess", kGuestId)},
      {"sendLoginOutMessage", Answers("onSdkLogoutSuccess", "logged out")},
      {"onLoginBtnClicked",
       Answers("onTAMOSDKLoginSuccess", std::string(R"({"Uid":")") + kGuestId + "\"}")},
      {"onSwitchAccountBtnClicked", Answers("onTAMOLogout")},
      {"verifyRealName", Answers("onVerifyRealName", kGuestId)},
      {"UpdateUserInfo", Notes("user info updated")},

      {"OxReportRegister", Notes("registration reported")},
      {"loginTevu", Notes("analytics account set")},

      {"LumoSendToJavaMsg", SendBack},
      {"LumoSendMsgToJavaAndReceiveMsg",
       [](const JavaArguments& arguments) { return JavaArgument(arguments, 0); }},
  };
}

}  // namespace QuillFramework

// The host's one way of calling the Java side of the Android application. Answers that come later
// arrive as Android messages to Main.
//
// Off Android a call does nothing beyond its log line, and on Android it lets a Java exception
// through, unless its comment says otherwise.
#pragma once

#include <string>

namespace QuillFramework {

class AndroidUtils {
 public:
  AndroidUtils() = delete;

  // The file in which a cloud-gaming container leaves its id.
  static inline std::string containerIdPath = "/sdcard/yuld-apkinfos/com.tessary.kelo-cid";

  static void ShowLog(std::string_view msg);

  // Copies the channel JSON into DataManager. An error is logged and leaves the remaining keys.
  static void GetChannelJson();
  // Has the agreement and permission prompts shown; the answer is `PrepareGameJudge`.
  static void JudgePermission();
  static void InitAllSDK();
  static void GetChannelType();
  static void ExitGame();

  static void LoginKeloSDK();
  static void LoginOutKeloSDK();
  static void UpdateUserInfo(const std::string& json);
  static void VerifyRealName();
  // These two call Java on every platform.
  static void LogigTAMOSDK();
  static void LogoutTAMOSDK();

  static void OxReportRegister();
  static void loginTevu(const std::string& accountId);

  // Free-form messages. An error is logged; the answer is then the empty text, as off Android.
  static void LumoSendMsgToJava(const std::string& msg);
  static std::string LumoSendMsgToJavaAndReceiveMsg(const std::string& msg);

  // Throws outside a container, where there is no such file.
  static std::string GetCid();
};

}  // namespace QuillFramework

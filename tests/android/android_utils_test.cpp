#include "framework/android/android_utils.h"

#include <gmock/gmock.h>

#include "framework/android/desktop_activity.h"
#include "framework/data_manager.h"
#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "tests/support/test_support.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace QuillFramework {
namespace {

// The desktop's Java side, with a record of the calls that reach it.
class AndroidUtilsTest : public testing::Test {
 protected:
  void SetUp() override { Install("{}"); }

  void Install(const std::string& channelJson) {
    JavaMethods methods = DesktopActivityMethods(channelJson);
    for (auto& [name, method] : methods) {
      method = [this, name = name, inner = method](const JavaArguments& arguments) {
        calls.push_back(arguments.empty() ? name : name + " " + AsJavaText(arguments[0]));
        if (javaThrows) throw Error("java.lang.IllegalStateException");
        return inner(arguments);
      };
    }
    JavaBridge::Install(std::make_unique<DesktopJava>(methods, nullptr));
    Application::platform = PlatformKind::Android;
  }

  std::vector<std::string> calls;
  bool javaThrows = false;
};

TEST_F(AndroidUtilsTest, EachMemberLogsAndCallsItsJavaMethod) {
  struct Case {
    void (*member)();
    std::string call, line;
    bool alsoOffAndroid = false;
  };
  using A = AndroidUtils;
  const Case cases[] = {
      {A::JudgePermission, "JudgePermission", "Lumo:JudgePermission"},
      {A::LoginKeloSDK, "sendLoginMessage", "Lumo:LoginKeloSDK"},
      {A::LoginOutKeloSDK, "sendLoginOutMessage", "Lumo:LoginOutKeloSDK"},
      {[] { A::UpdateUserInfo("{}"); }, "UpdateUserInfo {}", "Lumo:UpdateUserInfo:{}"},
      {A::GetChannelType, "getChannelType", "Lumo:GetChannelType"},
      {A::VerifyRealName, "verifyRealName", "Lumo:VerifyRealName"},
      {A::OxReportRegister, "OxReportRegister", "Lumo:OxReportRegister"},
      {A::InitAllSDK, "InitAllSDK", "Lumo:InitAllSDK"},
      {A::ExitGame, "ExitGame", "Lumo:ExitGame"},
      {[] { A::loginTevu("7"); }, "loginTevu 7", "Lumo:loginTevu"},
      {[] { A::LumoSendMsgToJava("hi"); }, "LumoSendToJavaMsg hi", ""},
      {A::LogigTAMOSDK, "onLoginBtnClicked", "", true},
      {A::LogoutTAMOSDK, "onSwitchAccountBtnClicked", "", true},
  };
  for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Windows}) {
    Application::platform = platform;
    for (const Case& expected : cases) {
      calls.clear();
      test::ClearLog();
      expected.member();
      const bool reachesJava = Application::IsAndroid() || expected.alsoOffAndroid;
      EXPECT_EQ(calls, std::vector(reachesJava ? 1 : 0, expected.call));
      EXPECT_EQ(test::LogLines(), std::vector(expected.line.empty() ? 0 : 1, expected.line));
    }
  }
}

TEST_F(AndroidUtilsTest, ABadChannelValueIsLoggedAndKeepsTheLaterKeys) {
  Install(R"({"connectType": 1, "subChannel": "abc", "channel": 5})");
  AndroidUtils::GetChannelJson();
  EXPECT_EQ(DataManager::Channel, 5);
  EXPECT_EQ(DataManager::CurConnectType, DataManager::ConnectType::Develop);
  EXPECT_THAT(test::LoggedErrors(), ElementsAre(testing::HasSubstr("subChannel")));
}

TEST_F(AndroidUtilsTest, OnlyTheChannelAndTheFreeFormCallsCatchJavaExceptions) {
  EXPECT_EQ(AndroidUtils::LumoSendMsgToJavaAndReceiveMsg("ping"), "ping");
  javaThrows = true;
  EXPECT_EQ(AndroidUtils::LumoSendMsgToJavaAndReceiveMsg("ping"), "");
  AndroidUtils::LumoSendMsgToJava("ping");
  AndroidUtils::GetChannelJson();
  EXPECT_EQ(test::LoggedErrors().size(), 3U);
  EXPECT_THROW(AndroidUtils::LoginKeloSDK(), Error);
}

TEST_F(AndroidUtilsTest, TheContainerIdIsTheTextBeforeTheFirstComma) {
  AndroidUtils::containerIdPath = test::TempPath("cid");
  EXPECT_THROW(AndroidUtils::GetCid(), Error);
  for (const char* text : {"c123,east,7", "c123"}) {
    test::WriteTempFile("cid", text);
    EXPECT_EQ(AndroidUtils::GetCid(), "c123");
  }
}

class Receiver : public SceneComponent {
  ENGINE_CLASS(Receiver, SceneComponent)

 public:
  void Login(const std::string& user) { received.push_back(user); }
  void Logout() { received.push_back("out"); }

  std::vector<std::string> received;
};

ENGINE_DESCRIBE(Receiver) {
  type.Method("onKeloSdkLoginSuccess", &Receiver::Login);
  type.Method("onTAMOLogout", &Receiver::Logout);
}

TEST_F(AndroidUtilsTest, AnswersArriveInOrderInTheNextFrame) {
  const auto& receiver = SceneObject::Create(kMessageReceiver).AddComponent<Receiver>();
  AndroidUtils::LoginKeloSDK();
  AndroidUtils::VerifyRealName();
  AndroidUtils::LogoutTAMOSDK();
  EXPECT_THAT(receiver.received, IsEmpty());

  test::RunFrames();
  EXPECT_THAT(receiver.received, ElementsAre("10001", "out"));
  EXPECT_THAT(test::LoggedErrors(), ElementsAre(testing::HasSubstr("onVerifyRealName")));
}

}  // namespace
}  // namespace QuillFramework

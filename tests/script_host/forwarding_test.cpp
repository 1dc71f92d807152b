/*
 * Checks the border between host and game in both directions. Android messages, animation and
 * timeline events, pauses and server bytes have to reach the static methods of HotFix_Main or the
 * handlers it sets; in return the game binds components, starts coroutines and calls the host's
 * loaders and web helpers. Each test compiles its own small game, lets frames pass and compares
 * the exact order of what was logged. DataManager lives on the host's side, so its values carry
 * over from one message to the next.
 */
#include <gmock/gmock.h>

#include "framework/data_manager.h"
#include "framework/game_web_socket.h"
#include "host/scripting/game_events.h"
#include "platform/assets/built_in_resources.h"
#include "platform/scene/loop.h"
#include "platform/scene/template.h"
#include "tests/script_host/game_test.h"

using namespace engine;
using test::CountLogged;
using test::RunFrames;
using testing::ElementsAre;

namespace {

using Forwarding = test::GameTest;

// Adds the JSON as a built-in resource and instantiates it. The static counter gives each call a
// new name, "placed1", "placed2" and so on, so that no call meets an earlier template.
SceneObject& Place(std::string_view templateJson) {
  static int count = 0;
  const std::string name = fmt::format("placed{}", ++count);
  test::AddResource(name + ".json", templateJson);
  return BuiltIn().Require<Template>(name)->Instantiate();
}

TEST_F(Forwarding, EachAndroidMessageStoresLogsAndCallsItsEntry) {
  Play(R"(
      static void KeloSDKLogin() { Say("login " + DataManager.cloudUserId); }
      static void KeloSDKLoginFail(string text) { Say("fail " + text); }
      static void SdkLogoutSuccess(string text) { Say("logout " + text); }
      static void SdkSwitchAccount(string text) { Say("switch " + text); }
      static void OnAndroidToLumoCommon(string text) { Say("common " + text); }
      static void TamoLogin() { Say("tamo " + DataManager.TAMOUserId); }
      static void TamoLogout() { Say("untamo " + DataManager.TAMOUserId + DataManager.TAMOUserName); })");
  // No message in the table carries a user name, so this one has to last through the TAMO login
  // and logout.
  DataManager::TAMOUserName = "n";
  // Each row lists the whole log that its message may leave, in order: the host's line comes
  // before the game's, and an empty list means silence. The rows run in sequence on shared state:
  // the logout row expects "untamo n" because the id 5 of the earlier login is gone by then and
  // the name is not.
  const struct {
    const char* message;
    const char* argument;
    std::vector<std::string> log;
  } cases[] = {
      {"onKeloSdkLoginSuccess", "9", {"Lumo:DataManager数据--- cloudUserId:9", "game: login 9"}},
      {"onKeloSdkLoginFail", "坏", {"Lumo:onKeloSdkLoginFail, msg:坏", "game: fail 坏"}},
      {"onSDKLoginFail", "m", {"Lumo:onSDKLoginFail, msg:m"}},
      {"onLog", "{x}", {"Android:{x}"}},
      {"onVerifyRealName", "9", {}},
      {"OnGetPresetProperties", "{}", {}},
      {"OnGetDistinctId", "d", {}},
      {"onSdkLogoutSuccess", "m", {"Lumo:onSdkLogoutSuccess, msg:m", "game: logout m"}},
      {"onSdkSwitchAccount", "8", {"Lumo:onSwitchAccount, useId:8", "game: switch 8"}},
      {"OnAndroidToLumoCommon", "[]", {"Lumo:OnAndroidToLumoCommon, json:[]", "game: common []"}},
      {"onTAMOSDKLoginSuccess",
       R"({"Uid": "5"})",
       {R"(Lumo:onTAMOSDKLoginSuccess, userData:{"Uid": "5"})",
        "Lumo:Varn用户数据--- UserId:5，UserName:n，Phone:，State:", "game: tamo 5"}},
      {"onTAMOSDKLoginFail", "m", {"登录失败 m"}},
      {"onTAMOLogout", "", {"game: untamo n"}},
  };
  for (const auto& each : cases) {
    // Without this, LogLines would also return the lines of the rows before.
    test::ClearLog();
    SendMessage(each.message, each.argument);
    EXPECT_EQ(test::LogLines(), each.log) << each.message;
  }
  // These two messages log nothing, so the stored values are the sign that they arrived.
  EXPECT_EQ(DataManager::TvPresetProperties, "{}");
  EXPECT_EQ(DataManager::DistinctId, "d");
}

TEST_F(Forwarding, BeforeTheLoadAMessageStillStoresAndNoTokenIsEverLogged) {
  // Stops ahead of the game's load, so the value is stored but the call to TamoLogin finds no game
  // and becomes the one error.
  BootToStartScreen();
  SendMessage("onTAMOSDKLoginSuccess",
              R"({"Uid": "5", "AccessToken": "SECRET", "more": [{"token": {"a": "SECRET"}}]})");
  EXPECT_EQ(DataManager::TAMOUserId, "5");
  EXPECT_THAT(test::LoggedErrors(), ElementsAre(testing::HasSubstr("TamoLogin")));

  // The closing brace is missing, so nothing of this message may be stored and the id stays 5.
  SendMessage("onTAMOSDKLoginSuccess", R"({"token": "SECRET", "Uid": "6")");
  // Here the token is an array, not a string: the userId ahead of it is stored, while the phone
  // after it is not.
  SendMessage("onSDKLoginSuccess", R"({"userId": "7", "token": ["SECRET"], "phone": "1"})");
  EXPECT_EQ(DataManager::TAMOUserId, "5");
  EXPECT_EQ(DataManager::cloudUserId, "7");
  EXPECT_EQ(DataManager::cloudPhone, "");

  // With no userId in the message, the 7 of the one before is kept and appears in the log line
  // below.
  SendMessage("onSDKLoginSuccess", R"({"userName": "名", "token": "SECRET"})");
  EXPECT_EQ(DataManager::cloudToken, "SECRET");
  EXPECT_EQ(CountLogged("cloudUserId:7，cloudUserName:名，cloudPhone:"), 1);
  // Covers the messages above, broken ones included, as no Said() or ClearLog() comes between
  // them.
  EXPECT_EQ(CountLogged("SECRET"), 0);
}

TEST_F(Forwarding, ClipTimelineAndPauseEventsReachTheGame) {
  // With no game loaded the event is dropped, not kept for later: "lost" is absent from the list
  // at the end.
  EXPECT_NO_THROW(SceneObject::Create("early").AddComponent<AnimationEventUI>().eventEnter("lost"));
  Play(R"(
      static void init(SceneObject host) { Main.instance.onApplicationPause = paused => Say(paused); }
      static void AnimationEventLogic(string text) { Say("clip " + text); }
      static void TimelineEventLogic(string text) { Say("timeline " + text); })");
  Place(
      R"({"components": [{"type": "AnimationEventUI"}, {"type": "ClipPlayer", "playOnEnable": true,
      "clip": {"events": [{"time": 0.1, "method": "eventEnter", "argument": "step"}]}}]})");
  Place(R"({"components": [{"type": "TimelineEventUI"}, {"type": "TimelineDirector", "timeline": {
      "tracks": [{"type": "TimelineEventTrack", "clips": [
          {"type": "TimelineEventClip", "start": 0.2, "duration": 0.1, "eventName": "bow"}]}],
      "signals": [{"time": 0.4, "method": "eventEnter", "argument": "curtain"}]}}]})");
  // Passes the clip event at 0.1, the timeline clip at 0.2 and the signal at 0.4, which gives the
  // order expected below.
  test::RunFor(0.5);
  Loop::SendPause(true);
  Loop::SendPause(false);
  EXPECT_EQ(CountLogged("TimelineEventBehaviour: bow"), 1);
  EXPECT_EQ(Said(), "clip step|timeline bow|timeline curtain|True|False");
}

TEST_F(Forwarding, ATemplateCanBindAClassOfTheGame) {
  Play("", R"(class Base : SceneComponent { void OnDestroy() { HotFix_Main.Say("destroy"); } }
      class Torch : Base {
        string made = "made";
        void OnCreate() { HotFix_Main.Say(made + " on " + sceneObject.name); }
        void OnStart() { HotFix_Main.Say("start"); }
        void OnUpdate() { HotFix_Main.Say("update"); }
      })");
  // The doubled braces are for fmt::format; the single pair takes the class name.
  static constexpr char kBound[] =
      R"({{"name": "wall", "components": [{{"type": "HotFixSceneComponentAdapter", "bindClass": "{}"}}]}})";
  SceneObject& wall = Place(fmt::format(kBound, "HotFix_Tessary.Torch"));
  // An engine class is accepted without an error; the unknown name below gives the one error that
  // is expected.
  Place(fmt::format(kBound, "Tessary.Engine.Camera"));
  Place(fmt::format(kBound, "Nobody"));
  RunFrames(2);
  wall.DestroyNow();
  EXPECT_THAT(test::LoggedErrors(), ElementsAre(testing::HasSubstr("\"Nobody\"")));
  // "made" comes from a field initializer, so the object was constructed before OnCreate. Two
  // frames give one start and two updates, and "destroy" comes from the private method of the base
  // class.
  EXPECT_EQ(Said(), "made on wall|start|update|update|destroy");
}

TEST_F(Forwarding, TheGameTalksToItsServerAndItsFailuresAreReportedInItsName) {
  // LocalVersion is set before the socket opens because the handshake's Cli-Ver header carries it.
  // The handler collects garbage before it reads the bytes, which therefore have to survive a
  // collection.
  Main& main = Play(R"(
      static void init(SceneObject host) {
        HotLoadManager.LocalVersion = new VersionConfig { version = "4.5" };
        Main.instance.initWebSocket("ws://" + DataManager.domainName + "/ws", () => {
          Say(Main.instance.gameWebSocket.ws.state);
          for (byte i = 1; i <= 3; ++i) Main.instance.sendMsg(new byte[] { i, 0 });
        }, null);
      }
      static void recMsgHandler(byte[] bytes) {
        GC.Collect();
        if (bytes[0] == 3) throw new FormatException("three");
        Say(BitConverter.ToString(bytes));
      }
      static int GetUid() { return 42; }
      static string GetToken() { return "t0k"; })");
  // The report travels to the server after the exception, so the test waits for its arrival there.
  Await([&] { return !game.server.Requests("/exception").empty(); });
  // The messages 1 and 2 come back and are said; the third makes the handler throw before its Say,
  // and the connection counts as closed afterwards.
  EXPECT_EQ(Said(), "Open|01-00|02-00");
  EXPECT_FALSE(main.gameWebSocket->isConnect);
  EXPECT_TRUE(game.server.Requests("/ws")[0].Header("Cli-Ver").ends_with(" Res v4.5"));

  const sample::HttpRequest report = game.server.Requests("/exception")[0];
  // The uid and the token come from the game's own GetUid and GetToken.
  EXPECT_EQ(report.FormField("uid"), "42");
  EXPECT_EQ(report.FormField("token"), "t0k");
  EXPECT_EQ(report.FormField("msg"), "three");
  EXPECT_TRUE(test::Contains(report.FormField("stack"), "HotFix_Main.recMsgHandler"));
}

TEST_F(Forwarding, TheGameLoadsResourcesAndWaitsForTheHostsTasks) {
  // Both ways of loading give the same object, and a load as the wrong type gives null. The
  // coroutine goes on to "done" after the host's download has called back.
  Play(R"(
      static void init(SceneObject host) { Main.instance.DoCoroutine(Run()); }
      static IEnumerator Run() {
        var loader = new ResLoader();
        Say(loader.Load<Template>("mainProject/TipPopUp") == Main.instance.ObjectLoad<Template>("mainProject/TipPopUp"));
        Say(loader.Load<Material>("mainProject/TipPopUp") == null);
        yield return QuillTool.GetUrlFile(DataManager.PrepareUrl, (bytes, failed) => Say(bytes.Length > 0));
        Say("done");
      })");
  // Run goes on after init has returned, so Play's wait is not enough here.
  AwaitLog("game: done");
  EXPECT_EQ(Said(), "True|True|True|done");
}

TEST_F(Forwarding, TheGameUsesTheFileAndWebHelpers) {
  // Encoding.Unicode.GetBytes writes no byte order mark, so ReadFile has to rely on the encoding
  // it is given. A failed download and an absent method both come back as null.
  Play(R"(
      static void init(SceneObject host) {
        string path = Application.persistentFolder + "/wide.txt";
        System.IO.File.WriteAllBytes(path, System.Text.Encoding.Unicode.GetBytes("门"));
        Say(QuillTool.ReadFile(path, TextEncoding.Utf16Le));
        Say(QuillTool.GetUrlFile(DataManager.PrepareUrl).Length > 0);
        Say(QuillTool.GetUrlFile("nowhere") == null);
        Say(QuillTool.InvokeNonPublicStaticMethod("Main", "Absent", new[] {1}) == null);
      })");
  EXPECT_EQ(CountLogged("Main not found method : Absent"), 1);
  EXPECT_EQ(Said(), "门|True|True|True");
}

}  // namespace

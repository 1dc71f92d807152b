/*
 * Plays the whole start-up inside the test process, against a local server whose answers each test
 * chooses. Boot starts the road; the tests then post the messages of the Java side, press buttons
 * in pop-ups and let frames or time pass. Numbered log lines mark the stages, from the permission
 * answer through the prepare request and the patch list to the assembly, and a test waits for one
 * before it takes its next step. Server answers, platform and channel JSON have to be set before
 * the stage that reads them, in most tests before Boot.
 */
#include "framework/data_manager.h"
#include "framework/settings.h"
#include "host/screens/first_loading.h"
#include "host/screens/hot_load.h"
#include "host/update/hot_load_manager.h"
#include "platform/base/application.h"
#include "platform/base/main_thread.h"
#include "platform/scene/scene.h"
#include "platform/system/java_bridge.h"
#include "platform/system/window.h"
#include "platform/ui/label.h"
#include "tests/start_up/support/start_up_test.h"

using namespace engine;
using namespace DefaultNamespace;
using testing::IsEmpty;

namespace {

class Road : public test::StartUpTest {
 protected:
  // Lets frames run after posting, so that the caller can check the effect at once.
  static void SendJudgeMessage() {
    JavaBridge::PostMessage("Main", "PrepareGameJudge", "");
    test::RunFrames();
  }

  // Waits for the road that it starts to reach the domain, the `road`th time in the test.
  static void Login(int road) {
    // The log keeps the lines of earlier roads. A login after a road that has already reached the
    // domain must therefore wait for the second such line.
    JavaBridge::PostMessage("Main", "onSDKLoginSuccess", "{}");
    AwaitLog("进入游戏流程4", road);
  }
};

TEST_F(Road, ReachesTheAssemblyWithExactlyTheseRequests) {
  // A UseLocalRes of 1 stands for the normal road with copy and patches; 0 chooses the local
  // resource mode.
  channelJson = R"({"channel": 7, "subChannel": 8, "UseLocalRes": 1})";
  DataManager::TvPresetProperties = R"({"device_id": "desktop"})";
  DataManager::DistinctId = "desktop-guest";
  Boot();
  EXPECT_EQ(test::CountLogged("进入游戏流程1"), 0) << "it waits for the permission prompt";
  AwaitLog("进入游戏流程6");
  // The road does not wait for the analytics event, so its arrival needs a wait of its own before
  // at(0).
  Await([&] { return !game.server.Requests("/maidian").empty(); });

  EXPECT_EQ(game.server.Requests("/prepare").at(0).target,
            "/tqor_hall/prepare?channel=7&subChannel=8&apkver=1.0.0");
  EXPECT_EQ(game.server.Requests("/patches").at(0).target,
            "/tqor_hall/patches?resver=1.0.0&apkver=1.0.0");
  const sample::HttpRequest event = game.server.Requests("/maidian").at(0);
  EXPECT_EQ(event.Header("Content-Type"), "application/json");
  EXPECT_EQ(event.body, R"({"action":1,"channel":7,"subChannel":8,"deviceId":"desktop",)"
                        R"("distinctId":"desktop-guest"})");
  EXPECT_TRUE(Main::instance->PrepareGo);
  EXPECT_FALSE(Main::instance->FirstLoadGo);
  EXPECT_FALSE(Window::maySleep());
}

TEST_F(Road, LocalResourceModeAsksNoPermissionCopiesNothingAndListsNoPatches) {
  // In this mode the road reaches the domain but goes no further to a patch check, and the
  // resource folder is not even made.
  channelJson = R"({"UseLocalRes": 0})";
  Boot();
  AwaitLog("进入游戏流程4");
  Await([&] { return !game.server.Requests("/maidian").empty(); });

  EXPECT_EQ(test::CountLogged("JudgePermission"), 0);
  EXPECT_EQ(test::CountLogged("进入游戏流程5"), 0);
  EXPECT_FALSE(FolderExists(Local()));
  EXPECT_FALSE(Main::instance->FirstLoadGo);
  // No test value was set for the id, and the event then carries a null instead of leaving the
  // field out.
  EXPECT_TRUE(test::Contains(game.server.Requests("/maidian")[0].body, R"("distinctId":null)"));
}

TEST_F(Road, ADesktopPlayerSendsNoAnalyticsAndRestartsLikeAndroid) {
  Application::platform = PlatformKind::Windows;
  Boot();
  AwaitLog("进入游戏流程4");
  EXPECT_TRUE(DataManager::UseLocalRes) << "the channel JSON is Android's";
  EXPECT_THAT(game.server.Requests("/maidian"), IsEmpty());

  // Outside the editor a restart goes through the hook that counts in `restarts`; the editor test
  // below expects that count to stay 0.
  Main::instance->OnReStart();
  EXPECT_EQ(restarts, 1);
}

TEST_F(Road, TheEditorRestartsByLoadingTheBootScene) {
  Application::platform = PlatformKind::WindowsEditor;
  const Handle<Main> before = BootToStartScreen();
  before->OnReStart();
  test::RunFrames();
  // The handle turns false because its object is destroyed with the old scene, while
  // Main::instance already names the new one.
  EXPECT_FALSE(before);
  EXPECT_TRUE(Main::instance);
  EXPECT_EQ(restarts, 0);
}

TEST_F(Road, AFailedPrepareRequestOffersRetryOrQuit) {
  // All of these count as a network failure: an error status even with a readable body, a dropped
  // connection, a page that is no JSON, a code of the wrong type, and a bare null.
  const sample::HttpReply failures[] = {
      {.status = 500, .body = R"({"code": 3, "desc": "busy"})"},
      {.delivery = sample::Delivery::DropUnanswered},
      {.body = "<html>captive portal</html>"},
      {.body = R"({"code": "0"})"},
      {.body = "null"},
  };
  // The answers run one step ahead of the pop-ups. The first failure is served at boot and again
  // after the first press, so five failures make six pop-ups, and the sixth is cancelled.
  Answer("/prepare", failures[0]);
  Boot();
  for (const sample::HttpReply& next : failures) {
    const TipPopUp& popUp = AwaitPopUp();
    EXPECT_EQ(popUp.popUpLabel->text(), "网络异常，是否重新连接");
    Answer("/prepare", next);
    // Counted just before the press, so the check proves that one press makes exactly one new
    // attempt.
    const int attempts = test::CountLogged("进入游戏流程3");
    Press(*popUp.sureBtn);
    EXPECT_EQ(test::CountLogged("进入游戏流程3"), attempts + 1);
  }
  Press(*AwaitPopUp().cancelBtn);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(test::CountLogged("进入游戏流程4"), 0);
}

// Without a game server a terminal would otherwise say only "Couldn't connect to server".
TEST_F(Road, AFailedRequestSaysWhereItWentAndWhichSettingsChoseThatServer) {
  const auto failureLogged = [](std::string_view request) {
    std::string found;
    // Goes through all lines without stopping, so the latest match wins; without a match the
    // result is empty.
    for (const std::string& line : test::LogLines())
      if (line.starts_with(request)) found = line;
    return found;
  };
  const std::string server = fmt::format("http://127.0.0.1:{}/tqor_hall", game.server.port());
  Answer("/prepare", {.delivery = sample::Delivery::DropUnanswered});
  Boot();
  Press(*AwaitPopUp().sureBtn);
  // MatchesRegex has to match the whole line, so nothing may follow the names of the settings.
  EXPECT_THAT(failureLogged("The prepare request failed: "),
              testing::MatchesRegex(".+\\. It went to " + server +
                                    "/prepare\\?.+, the game server that the settings testHost and "
                                    "testPort name\\."));

  // Now the prepare request succeeds, and the retry gets as far as the patch list, which fails
  // instead.
  AnswerJson("/prepare", R"({"code": 0})");
  Answer("/patches", {.status = 503});
  Press(*AwaitPopUp().sureBtn);
  AwaitPopUp();
  EXPECT_THAT(failureLogged("The patch list request failed: "),
              testing::HasSubstr("It went to " + server + "/patches?"));
}

TEST_F(Road, AFailedRequestToTheReleaseServerNamesItsSetting) {
  channelJson = R"({"connectType": 1, "UseLocalRes": 1})";
  // Nothing is expected to listen on port 1, so the connection is refused at once. The connectType
  // of 1 makes the road use this host, over https.
  Settings::Current().releaseHost = "127.0.0.1:1";
  Boot();
  AwaitPopUp();
  const std::string said = "Couldn't connect to server. It went to https://127.0.0.1:1/tqen_hall";
  const char* releaseHost = ", the game server that the setting releaseHost names.";
  EXPECT_EQ(test::CountLogged("The prepare request failed: " + said + "/prepare?"), 1);
  EXPECT_EQ(test::CountLogged("The analytics event failed: " + said + "/maidian" + releaseHost), 1);
  // One from the prepare request and one from the analytics event: both lines name the setting.
  EXPECT_EQ(test::CountLogged(releaseHost), 2);
}

TEST_F(Road, AFailedDownloadReportSaysWhereItWent) {
  game.Pack();
  game.Patch({{"changed", "patched"}});
  // The patch list is fetched from the same path, so only the POST may fail. The update still runs
  // to its restart, as a lost report does not stop it.
  game.server.Intercept("/patches",
                        [](const sample::HttpRequest& request, sample::HttpReply& reply) {
                          if (request.method == "POST") reply.status = 503;
                        });
  Boot();
  AwaitRestart();
  EXPECT_EQ(test::CountLogged(fmt::format(
                "The download report failed: HTTP/1.1 503 Service Unavailable. It went to {}, the "
                "game server that the settings testHost and testPort name.",
                game.server.Url("/tqor_hall/patches"))),
            1);
}

class Refused : public Road, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Road, Refused, testing::Values("/prepare", "/patches"));

// A valid answer with a code other than 0 is a refusal and not a network failure: the player sees
// the server's text and gets one button, which quits.
TEST_P(Refused, ShowsTheServersReasonAndQuits) {
  AnswerJson(GetParam(), R"({"code": 4, "desc": "维护中"})");
  Boot();
  const TipPopUp& popUp = AwaitPopUp();
  EXPECT_EQ(popUp.popUpLabel->text(), "维护中");
  EXPECT_FALSE(popUp.cancelBtn->activeItself());
  Press(*popUp.sureBtn);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(test::CountLogged("进入游戏流程6"), 0);
}

TEST_F(Road, AFailedOrUnsafePatchListIsAskedForAgainEveryThreeSeconds) {
  // The doubled braces are fmt's escape for single ones. A file name given as four backslashes
  // arrives as two in the JSON, which stand for one in the name.
  const auto list = [](const char* file, const char* url) {
    return sample::JsonReply(
        fmt::format(R"({{"data": [{{"file": "{}", "url": "{}"}}]}})", file, url));
  };
  // Besides broken answers, these are entries that must not be downloaded: names that leave the
  // folder, an empty name, and an address that is not http.
  const sample::HttpReply failures[] = {
      {.body = "{"},
      {.body = R"({"data": [{"size": -1}]})"},
      list("../escape.zip", "http://127.0.0.1/a"),
      list("..\\\\escape.zip", "http://127.0.0.1/a"),
      list("", "http://127.0.0.1/a"),
      list("a.zip", "file:///etc/passwd"),
      {.status = 503},
  };
  Answer("/patches", {.status = 503});
  Boot();
  for (const sample::HttpReply& next : failures) {
    // A handle and not a reference, because the pop-up is destroyed when the request is repeated.
    const Handle<TipPopUp> popUp = AwaitPopUp();
    EXPECT_THAT(popUp->popUpLabel->text(), testing::MatchesRegex("Error:.+\n重新请求中...\n"));
    EXPECT_FALSE(popUp->sureBtn->activeItself());
    Answer("/patches", next);
    // After 2.9 seconds the pop-up must still be there and after 3.1 it must be gone, which pins
    // the pause to three seconds.
    test::Skip(2.9);
    EXPECT_TRUE(popUp);
    test::Skip(0.2);
    EXPECT_FALSE(popUp);
  }
  AwaitPopUp();
  // One request at boot and one after each of the seven pop-ups in the loop: eight in all.
  EXPECT_EQ(game.server.Requests("/patches").size(), std::size(failures) + 1);
  EXPECT_THAT(ListFolder(Local("tempPath")), IsEmpty());

  // An update without patches must still empty the download folder. A null list counts as an empty
  // one.
  PutLocal("tempPath/left-over.zip", "x");
  AnswerJson("/patches", R"({"data": null})");
  test::Skip(3);
  AwaitLog("进入游戏流程6");
  EXPECT_THAT(ListFolder(Local("tempPath")), IsEmpty());
}

TEST_F(Road, AnUnreadableVersionFileCountsAsVersionZero) {
  Boot();
  AwaitLog("进入游戏流程3");
  // Written once the prepare request is under way: late enough that the copy does not replace it,
  // and before the patch list request reads it.
  PutLocal("version.json", R"({"version": "1.)");
  AwaitLog("进入游戏流程6");
  EXPECT_EQ(game.server.Requests("/patches").at(0).Query("resver"), "0.0.0");
  EXPECT_THAT(test::LoggedErrors(), testing::Contains(testing::HasSubstr("version.json")));
}

TEST_F(Road, ASecondJudgeMessageSkipsTheCopyAndReusesTheStartScreen) {
  Boot();
  AwaitLog("进入游戏流程6");
  const Handle<SceneObject> screen = Main::instance->PrepareGo;
  // The log already has a line for the last stage. Without this, the next AwaitLog would return at
  // once.
  test::ClearLog();

  SendJudgeMessage();
  AwaitLog("进入游戏流程6");
  EXPECT_EQ(test::CountLogged("CopyFile_Android"), 0);
  EXPECT_EQ(Main::instance->PrepareGo, screen);
}

TEST_F(Road, AJudgeMessageIsIgnoredUntilTheCopyHasSucceeded) {
  test::WriteTempFile("package.zip", "not an archive");
  Boot();
  AwaitLog("资源复制失败");
  SendJudgeMessage();
  // The one line is from Boot; the second message must not start another road.
  EXPECT_EQ(test::CountLogged("进入游戏流程1"), 1);
  EXPECT_EQ(test::CountLogged("资源复制未完成，正等玩家重试，忽略这次 PrepareGameJudge"), 1);
}

TEST_F(Road, ALoginBeforeThePermissionPromptLeavesThePatchCheckToTheRoad) {
  Boot();
  // Discards the queued answer to the prompt, so the login comes first. SendJudgeMessage gives
  // that answer later.
  MainThread::DropPosted();  // The prompt is still open.
  JavaBridge::PostMessage("Main", "onSDKLoginSuccess", "{}");
  AwaitLog("进入游戏流程4");
  EXPECT_EQ(test::CountLogged("资源复制尚未开始，这次补丁检查到此为止，复制后会再检查"), 1);
  EXPECT_EQ(test::CountLogged("进入游戏流程5"), 0);
  SendJudgeMessage();
  AwaitLog("进入游戏流程6");
}

TEST_F(Road, ALoginBeforeTheCopyLeavesThePatchCheckUntilAfterIt) {
  test::WriteTempFile("package.zip", "not an archive, so the copy waits for a retry");
  Boot();
  AwaitLog("资源复制失败");
  JavaBridge::PostMessage("Main", "onSDKLoginSuccess", "{}");
  AwaitLog("进入游戏流程4");
  EXPECT_EQ(test::CountLogged("进入游戏流程5"), 0);
  EXPECT_EQ(
      test::CountLogged("资源复制未完成，正等玩家重试，这次补丁检查到此为止，复制成功后会再检查"),
      1);

  // The broken package has to make way for a good one before the retry. The patch check then
  // follows without another login.
  RemovePath(game.packagePath);
  game.Pack();
  Press(*Scene::FindComponent<FirstLoading>()->retryBtn);
  AwaitLog("进入游戏流程5");
}

// A login during the update runs the road again, and the patch check that it reaches stops there.
TEST_F(Road, APatchCheckCutShortByABrokenUpdateScreenSaysSo) {
  game.Pack();
  game.Patch({{"changed", test::Noise(1000)}});
  Boot();
  AwaitLog("进入游戏流程3");
  // Damaged after the copy, so the copy cannot put a good file back before the update screen is
  // loaded.
  PutLocal("mainproject/hotloadui", "damaged");
  EXPECT_EQ(AwaitPopUp().popUpLabel->text(), "游戏资源已损坏，是否重启修复");
  Login(2);
  EXPECT_EQ(test::CountLogged("更新界面无法加载，正等玩家决定是否重启修复，这次补丁检查到此为止"),
            1);
  // The one line belongs to the first check; the second stops before it gets that far.
  EXPECT_EQ(test::CountLogged("进入游戏流程5"), 1);
}

TEST_F(Road, APatchCheckCutShortByTheUpdateScreenSaysSo) {
  game.Pack();
  game.Patch({{"changed", test::Noise(1000)}});
  // The download hangs after 10 bytes, which keeps the update screen open while the second login
  // arrives.
  game.server.Intercept(".zip", [](const sample::HttpRequest& request, sample::HttpReply& reply) {
    if (request.method != "GET") return;
    reply.delivery = sample::Delivery::StallInBody;
    reply.faultOffset = 10;
  });
  Boot();
  Await([] { return Scene::FindComponent<HotLoad>() != nullptr; });
  Login(2);
  EXPECT_EQ(test::CountLogged("补丁已交给更新界面（下载、解压、重启），这次补丁检查到此为止，"
                              "更新结束后会再检查"),
            1);
  EXPECT_EQ(test::CountLogged("进入游戏流程5"), 1);
}

TEST_F(Road, APatchCheckCutShortWhileAFailedExtractionAwaitsThePlayerSaysSo) {
  game.Pack();
  const std::string archive = game.Patch({{"changed", test::Noise(1000)}});
  // Has the size of the real archive but other bytes. It passes for a finished download, and the
  // failure comes in the extraction.
  PutLocal("tempPath/1.0.1.zip", test::Noise(FileSize(archive), 2));
  Boot();
  AwaitLog("最后一个，开始解压");
  test::Skip(3);
  EXPECT_EQ(AwaitPopUp().popUpLabel->text(), "更新包已损坏，是否重新下载");
  Login(2);
  EXPECT_EQ(test::CountLogged("补丁解压失败，正等玩家决定是否重试，这次补丁检查到此为止"), 1);
  EXPECT_EQ(test::CountLogged("进入游戏流程5"), 1);
}

TEST_F(Road, ABrokenStartScreenIsRepairedFromThePackage) {
  // Builds an installed state by hand: all files, the marker of a finished copy for this
  // application version, and a later resource version. Only the start screen is damaged.
  for (const auto& [path, content] : game.release.files) PutLocal(path, AsText(content));
  PutLocal("CopyResEndFile.json", R"({"APKVersion": "1.0.0"})");
  PutLocal("version.json", R"({"version": "1.0.7"})");
  PutLocal("mainproject/prepareui", "damaged");
  Boot();
  AwaitLog("进入游戏流程6");
  EXPECT_TRUE(Main::instance->PrepareGo);
  // The request names 1.0.0 and not 1.0.7, so the repair has copied the package again, along with
  // its version.
  EXPECT_EQ(game.server.Requests("/patches").at(0).Query("resver"), "1.0.0");
}

TEST_F(Road, TheRepairIsTriedOnlyOnceByItself) {
  game.Pack({{"mainproject/prepareui", "damaged in the package too"}});
  Boot();
  AwaitLog("启动界面加载失败", 2);
  // Gives a third attempt the time to show itself. The two finished copies are the first one and
  // its single repair.
  test::RunFrames(5);
  EXPECT_EQ(test::CountLogged("复制终止文件结束"), 2);
  EXPECT_TRUE(Scene::Find("FirstLoad/failure"));
}

TEST(Versions, AreComparedAsNumbersAndParsedOnlyAsFarAsNeeded) {
  using QuillFramework::HotLoadManager;
  // True means that the first version is the newer one. Here 10 beats 9, though as text "1.10.0"
  // would sort first.
  EXPECT_TRUE(HotLoadManager::IsLoadHot("1.10.0", "1.9.9"));
  EXPECT_FALSE(HotLoadManager::IsLoadHot("1.2.3", "1.2.3"));
  EXPECT_FALSE(HotLoadManager::IsLoadHot("2.0.0", "10.0.0"));
  // 2 against 1 settles it, so the "x" is not parsed. In the next line the first parts are equal
  // and the "x" has to be read, which throws.
  EXPECT_TRUE(HotLoadManager::IsLoadHot("2.x", "1"));
  EXPECT_THROW(HotLoadManager::IsLoadHot("1.x.0", "1.0.0"), Error);

  const QuillFramework::Manifest manifest{.Version = "4.5"};
  EXPECT_EQ(manifest.GetSecondVersion(), 5);
  // "4.5" has no third part, and asking for it throws instead of giving 0.
  EXPECT_THROW(manifest.GetThirdVersion(), Error);
}

}  // namespace

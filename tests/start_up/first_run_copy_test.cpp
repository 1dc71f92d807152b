/*
 * Runs the first-launch copy of packed resources into the local folder and checks what lands
 * there. One marker file ties the cases together: it must appear only once the other files are in
 * place, and on the next start it decides whether local files are kept or replaced. Some tests
 * drive the copy coroutine directly through a hand-made zip, while others boot the whole start-up
 * and press the retry or quit button after a failure.
 */
#include "framework/data_manager.h"
#include "host/screens/first_loading.h"
#include "platform/base/application.h"
#include "platform/base/json.h"
#include "platform/base/main_thread.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "tests/start_up/support/start_up_test.h"
#include "tests/support/run_task.h"

using namespace engine;
using DefaultNamespace::FirstLoading;
using testing::ElementsAre;

namespace {

constexpr char kMarker[] = "CopyResEndFile.json";
constexpr char kThisVersion[] = R"({"APKVersion":"1.0.0"})";

class FirstRunCopy : public test::StartUpTest {
 protected:
  // Looked up anew on each call, because a test may boot more than once and a kept reference could
  // belong to an earlier screen.
  static FirstLoading& Screen() {
    return Main::instance->FirstLoadGo->RequireComponent<FirstLoading>();
  }

  // Copies a hand-made package, with the road stopped before its own copy.
  void Copy(const std::vector<std::string>& keys, const test::Files& files) {
    Json::Members assets;
    for (const std::string& key : keys) assets.emplace_back(key, Json::Object());
    test::Files entries = {
        {"assets/res/manifest.json", Json::Object({{"Assets", Json::Object(assets)}}).Dump()},
        {std::string("assets/res/") + kMarker, kThisVersion}};
    // Keys and contents are separate inputs, so a test can list a file that is not packed or pack
    // one that is not listed.
    for (const auto& [path, content] : files) entries["assets/res/" + path] = content;
    test::WriteZip(game.packagePath, entries);

    Boot();
    // Drops the work that Boot queued, so that the call below is the only copy that runs.
    MainThread::DropPosted();
    CreateFolder(Local("tempPath"));
    test::Finish(Screen().CopyFile_Android(Application::ShippedFilesPath() + "/res", Local()));
  }
};

TEST_F(FirstRunCopy, CopiesTheListedFilesAndSkipsBadKeys) {
  // "no-slash" and "../outside" are packed on purpose: their absence afterwards shows that the key
  // was refused, not that the content was missing.
  Copy({"/CopyResEndFile.json", "no-slash", "/../outside", "/absent", "/", "/deep/b"},
       {{"no-slash", "x"}, {"../outside", "x"}, {"deep/b", "B"}, {"unlisted", "x"}});

  EXPECT_THAT(ListFilesBelow(Application::persistentFolder),
              ElementsAre("ABResources/CopyResEndFile.json", "ABResources/deep/b",
                          "ABResources/manifest.json"));
  EXPECT_EQ(ReadLocal("deep/b"), "B");
  // Four of the six keys log an error. The marker and "/deep/b" remain, so progress ends at 2/6,
  // shown as 33%.
  EXPECT_EQ(test::LoggedErrors().size(), 4U);
  EXPECT_EQ(Screen().desLabel->text(),
            "资源加载中,此过程不消耗流量" + std::string(23, ' ') + "33%");
  EXPECT_FLOAT_EQ(Screen().progressBar->fillAmount(), 2.0F / 6);
  EXPECT_TRUE(Screen().loading->activeItself());
}

TEST_F(FirstRunCopy, AListedMarkerStillWaitsForTheOtherFiles) {
  // Makes "blocked" a folder, so the file of that name cannot be written. The marker is listed
  // first, yet must stay absent.
  PutLocal("blocked/by-a-folder", "");
  Copy({"/CopyResEndFile.json", "/blocked"}, {{"blocked", "x"}});
  EXPECT_EQ(ReadLocal(kMarker), "<none>");
}

TEST_F(FirstRunCopy, TheMarkerDecidesWhatIsCopiedAndDeleted) {
  struct Case {
    const char* marker;
    const char* file;
    const char* version;
  };
  // An equal version keeps the patched file. An older or unparsable marker brings a fresh copy and
  // removes version.json, while a readable marker without a version brings the copy but leaves
  // version.json.
  const Case cases[] = {
      {kThisVersion, "patched", "kept"},
      {R"({"APKVersion": "0.9.0"})", "packed", "<none>"},
      {R"({"APKVer)", "packed", "<none>"},
      {"{}", "packed", "kept"},
  };
  for (const Case& expected : cases) {
    PutLocal(kMarker, expected.marker);
    PutLocal("file", "patched");
    PutLocal("version.json", "kept");
    Copy({"/file"}, {{"file", "packed"}});
    EXPECT_EQ(ReadLocal("file"), expected.file) << expected.marker;
    EXPECT_EQ(ReadLocal("version.json"), expected.version) << expected.marker;
    EXPECT_EQ(ReadLocal(kMarker), kThisVersion) << expected.marker;
  }
}

TEST_F(FirstRunCopy, AfterAWriteErrorTheRestIsCopiedAndRetryFinishes) {
  game.Pack({{"a", "A"}, {"z", "Z"}});
  PutLocal("a/folder-in-the-way", "");
  Boot();
  Await([] { return Screen().failure->activeItself(); });
  EXPECT_EQ(ReadLocal("z"), "Z");
  EXPECT_EQ(ReadLocal(kMarker), "<none>");

  RemovePath(Local("a"));
  Press(*Screen().retryBtn);
  AwaitLog("进入游戏流程6");
  EXPECT_EQ(ReadLocal("a"), "A");
  EXPECT_EQ(ReadLocal(kMarker), kThisVersion);
}

TEST_F(FirstRunCopy, ADamagedPackedFileLeavesNoTraceAndNoMarker) {
  const std::string packed = test::Noise(4000);
  game.Pack({{"a", packed}, {"z", "Z"}});
  std::string package = ReadText(game.packagePath);
  // Noise does not compress, so its bytes can be found in the zip as they are. Flipping one keeps
  // every length and offset intact, and only the content stops matching its checksum.
  const std::size_t stored = package.find(packed.substr(1000, 64));
  ASSERT_NE(stored, std::string::npos) << "noise is stored as it is";
  package[stored] = static_cast<char>(~package[stored]);
  WriteText(game.packagePath, package);

  Boot();
  Await([] { return Screen().failure->activeItself(); });
  EXPECT_EQ(ReadLocal("a"), "<none>");
  EXPECT_EQ(ReadLocal("z"), "Z");
  EXPECT_EQ(ReadLocal(kMarker), "<none>");
  EXPECT_THAT(ListFolder(Local("tempPath")), testing::IsEmpty());

  RemovePath(game.packagePath);
  game.Pack({{"a", packed}, {"z", "Z"}});
  Press(*Screen().retryBtn);
  AwaitLog("进入游戏流程6");
  // Compared inside EXPECT_TRUE so that a failure does not print 4000 bytes of noise.
  EXPECT_TRUE(ReadLocal("a") == packed);
  EXPECT_EQ(ReadLocal(kMarker), kThisVersion);
}

TEST_F(FirstRunCopy, AnUnreadableManifestOffersToQuit) {
  test::WriteZip(game.packagePath, {{"assets/res/manifest.json", "{"},
                                    {"assets/res/CopyResEndFile.json", kThisVersion}});
  Boot();
  Await([] { return Screen().failure->activeItself(); });
  EXPECT_EQ(ReadLocal(kMarker), "<none>");
  Press(*Screen().quitBtn);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(FirstRunCopy, TheWindowsEditorCopiesTheFolderWithTheMarkerLast) {
  Application::platform = PlatformKind::WindowsEditor;
  DataManager::UseLocalRes = false;
  const std::string packed = "program/data/assets/res/";
  for (const auto& [path, content] : game.release.files)
    test::WriteTempFile(packed + path, AsText(content));
  test::WriteTempFile(packed + kMarker, "marker");
  // "z" sorts after the marker's name, so a copy in plain name order would have written the marker
  // before failing here.
  test::WriteTempFile(packed + "z", "Z");
  PutLocal("z/folder-in-the-way", "");
  Boot();
  EXPECT_EQ(ReadLocal(kMarker), "<none>");

  RemovePath(Local("z"));
  Press(*Screen().retryBtn);
  AwaitLog("进入游戏流程6");
  EXPECT_EQ(ReadLocal(kMarker), "marker");

  // The marker text is not JSON, yet the patched file survives the second boot, unlike the package
  // copy, where an unparsable marker causes a new copy.
  PutLocal("z", "patched");
  Boot();
  EXPECT_EQ(ReadLocal("z"), "patched");
}

}  // namespace

/*
 * Plays the sample game that the build has made, from package and patches to walking, switches and
 * new logins. The fixture copies the built files to where the test server and the package are
 * expected, and the tests then follow the game by its log lines. PlayUntil clears the log after
 * each stage, so a line that is awaited twice has to be logged twice.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "framework/game_web_socket.h"
#include "platform/assets/built_in_resources.h"
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/volume.h"
#include "platform/scene/scene.h"
#include "platform/script/script_domain.h"
#include "platform/system/process.h"
#include "rendering/weather/fog.h"
#include "tests/script_host/game_test.h"

using namespace engine;
using test::CountLogged;

namespace {

// The game and the patch that the build has made.
class SampleGame : public test::GameTest {
 protected:
  SampleGame() {
    // The sample's own development assembly: build/sample may hold a game compiled by hand.
    Application::programDataFolder = Built("game/development/data");
    CopyFile(Built("tessary.zip"), game.packagePath);
    CreateFolder(game.patchFolder);
    for (const std::string& name : ListFolder(Built("patches"))) {
      CopyFile(Built("patches/" + name), game.patchFolder + "/" + name);
    }
  }

  static std::string Built(const std::string& name) { return InstallFolder() + "/sample/" + name; }

  static void PlayUntil(std::string_view logged) {
    // On a timeout ASSERT leaves this function, not the test, and the log stays uncleared.
    ASSERT_TRUE(test::RunUntil([&] { return CountLogged(logged) > 0; }, 0.3)) << logged;
    EXPECT_THAT(test::LoggedErrors(), testing::IsEmpty());
    test::ClearLog();
  }
};

TEST_F(SampleGame, ArrivesByPatchWalksWhereThePlayerClicksAndSurvivesANewLogin) {
  Boot();
  AwaitRestart();
  // AwaitRestart sees the request to restart; loading the scene here takes the place of the new
  // start.
  Scene::LoadNow("SampleScene");
  AwaitLog("Sample game: patched assembly, resources 1.0.1");
  test::ClearLog();
  AwaitLog("the server says 你好");
  PlayUntil("the server says 到达 27, 2");
  EXPECT_FALSE(Main::instance->PrepareGo);

  // The centre of the cell 25_1.
  const Camera& camera = Scene::Require("obj_mapCamera").RequireComponent<Camera>();
  test::Click(camera.WorldToScreen({14.4F, 7.8F, 0}));
  PlayUntil("the server says 到达 25, 1");

  const auto fog = Scene::Require("World").RequireComponent<Volume>().profile->Find<FogVolume>();
  EXPECT_TRUE(*fog->Enable);
  Press(Scene::Require("switches/fog"));
  EXPECT_FALSE(*fog->Enable);

  // With no time allowed the connection is cut, and the greeting has to come again over a new one.
  Main::instance->gameWebSocket->netCutTime = 0;
  PlayUntil("the server says 你好");
  SendMessage("onSDKLoginSuccess", "{}");
  // Keeps the log, unlike PlayUntil, so an arrival that is already logged still counts below.
  AwaitLog("the server says 你好");
  PlayUntil("the server says 到达 27, 2");
}

TEST_F(SampleGame, RunsInLocalResourceModeOnAndroidAndOnTheDesktop) {
  channelJson = R"({"UseLocalRes": 0})";
  // Both rounds share one fixture; the cleared log makes the second platform log its own lines.
  for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Linux}) {
    Application::platform = platform;
    Boot();
    AwaitLog("Sample game: development assembly");
    PlayUntil("the server says 你好");
  }
}

// As a game is compiled by hand in local-resource mode: into build/sample, beside the symbols that
// the build has put there.
TEST_F(SampleGame, AGameCompiledOverTheSampleTracesItsOwnLines) {
  const std::string folder = test::TempPath("sample");
  // On Linux the assembly is sought in the parent of the data folder, so it goes beside "data".
  CreateFolder(folder + "/data");
  // Copies a link as a link, so the folder looks as the build left it.
  std::filesystem::copy(Built("HotFix_Tessary.pdb"), folder + "/HotFix_Tessary.pdb",
                        std::filesystem::copy_options::copy_symlinks);
  const std::string source = test::WriteTempFile("mygame/Game.cs", R"(namespace HotFix_Tessary {
  public static class HotFix_Main {
    public static void init(Tessary.Engine.SceneObject host) {
      throw new System.Exception("mine");
    }
  }
})");
  const ProcessResult compiled =
      RunProcess({"mcs", "-t:library", "-debug", "-r:" + ScriptDomain::BuiltHostLibrary(),
                  "-out:" + folder + "/HotFix_Tessary.dll", source});
  // Stops here with the compiler's output, since the boot needs the assembly.
  ASSERT_EQ(compiled.exitCode, 0) << compiled.output;

  Application::platform = PlatformKind::Linux;
  Application::programDataFolder = folder + "/data";
  Boot();
  AwaitLog("System.Exception: mine");
  // The throw is on the fourth line of Game.cs, so the trace used this game's symbols, not the
  // sample's.
  EXPECT_EQ(CountLogged("Game.cs:4"), 1);
}

}  // namespace

#include "tests/start_up/support/start_up_test.h"

#include "framework/android/desktop_activity.h"
#include "framework/settings.h"
#include "platform/scene/scene.h"
#include "platform/ui/widget.h"

using namespace engine;
using DefaultNamespace::TipPopUp;

namespace test {

StartUpTest::StartUpTest() : DrawingTest(90, 160) {
  Application::platform = PlatformKind::Android;
  Application::identifier = "com.tessary.test";
  Application::packagePath = game.packagePath;
  Settings::Current().testPort = game.server.port();
}

void StartUpTest::Boot() {
  if (!FileExists(game.packagePath)) game.Pack();
  JavaBridge::Install(std::make_unique<DesktopJava>(
      QuillFramework::DesktopActivityMethods(channelJson), [this] { ++restarts; }));
  Scene::LoadNow("SampleScene");
}

Main& StartUpTest::BootToStartScreen() {
  channelJson = R"({"UseLocalRes": 0})";
  Boot();
  Main::instance->StopAllTasks();
  RunFrames();
  return *Main::instance;
}

void StartUpTest::Await(FunctionRef<bool()> condition) {
  if (!RunUntil(condition)) throw Error("what the test waits for did not happen");
}

void StartUpTest::AwaitLog(std::string_view text, int count) {
  InPlace(text, [&] { Await([&] { return CountLogged(text) >= count; }); });
}

TipPopUp& StartUpTest::AwaitPopUp() {
  Await([] { return FindPopUp() != nullptr; });
  return *FindPopUp();
}

void StartUpTest::AwaitRestart() {
  AwaitLog("最后一个，开始解压");
  Skip(3);
  Await([&] { return restarts > 0; });
}

TipPopUp* StartUpTest::FindPopUp() { return Scene::FindComponent<TipPopUp>(); }

void StartUpTest::Press(const SceneObject& button) {
  RunFrames();
  Click(button.RequireComponent<Widget>().LocalToScreen(Vec2(0)));
}

void StartUpTest::Answer(const std::string& pathEnd, const sample::HttpReply& reply) {
  game.server.Intercept(pathEnd, [reply](const auto&, sample::HttpReply& sent) { sent = reply; });
}

void StartUpTest::AnswerJson(const std::string& pathEnd, const std::string& json) {
  Answer(pathEnd, sample::JsonReply(json));
}

std::string StartUpTest::Local(std::string_view path) {
  return fmt::format("{}/ABResources/{}", Application::persistentFolder, path);
}

void StartUpTest::PutLocal(std::string_view path, std::string_view content) {
  WriteTempFile(fmt::format("data/ABResources/{}", path), content);
}

std::string StartUpTest::ReadLocal(std::string_view path) {
  return FileExists(Local(path)) ? ReadText(Local(path)) : "<none>";
}

}  // namespace test

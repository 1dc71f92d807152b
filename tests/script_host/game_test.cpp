/*
 * Compiles a small C# game, packs it with a matching digest, boots it and reads back what it
 * logged.
 */
#include "tests/script_host/game_test.h"

#include "platform/base/digest.h"
#include "platform/base/text.h"
#include "platform/system/java_bridge.h"

using namespace engine;

namespace test {

Assembly GameTest::CompileGame(std::string_view members, std::string_view classes) {
  return CompileCSharp(fmt::format(
      "using QuillFramework; namespace HotFix_Tessary {{ public static class HotFix_Main {{ {}\n"
      "public static void Say(object value) {{ Log.Info(\"game: \" + value); }} }} {} }}",
      members, classes));
}

void GameTest::Vouch(const std::string& digest) {
  AnswerJson("/rootConfig.json", fmt::format(R"({{"DllMd5": "{}"}})", digest));
}

Main& GameTest::Play(std::string_view members, std::string_view classes) {
  const Bytes code = CompileGame(members, classes).code;
  game.Pack({{"HotFix_Tessary.dll", std::string(AsText(code))}});
  // The digest is taken from the very bytes that were packed; another one would end in a refusal.
  Vouch(Md5(code));
  Boot();
  // Matches the opening line of the start too, so Play also returns when init throws.
  AwaitLog("启动 HotFix_Main");
  return *Main::instance;
}

void GameTest::SendMessage(const std::string& message, const std::string& argument) {
  JavaBridge::PostMessage("Main", message, argument);
  RunFrames();
}

std::string GameTest::Said() {
  constexpr std::string_view kPrefix = "game: ";
  std::vector<std::string> said;
  for (const std::string& line : LogLines()) {
    if (line.starts_with(kPrefix)) said.push_back(line.substr(kPrefix.size()));
  }
  // Clears the host's lines as well, so count those before calling Said().
  ClearLog();
  return Join(said, "|");
}

}  // namespace test

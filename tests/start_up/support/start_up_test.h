// Boots the real scene on an Android device with an empty data folder, against a real server.
#pragma once

#include "host/main.h"
#include "host/screens/pop_ups.h"
#include "platform/base/files.h"
#include "tests/start_up/support/published_game.h"
#include "tests/support/drawing/drawing_test.h"

namespace test {

class StartUpTest : public DrawingTest {
 protected:
  StartUpTest();

  // Packs the game first, unless the test has.
  void Boot();
  // Boots in local-resource mode, and ends the road at the prepare request.
  Main& BootToStartScreen();

  // These run frames with the clock standing still, and throw when it does not happen.
  static void Await(engine::FunctionRef<bool()> condition);
  static void AwaitLog(std::string_view text, int count = 1);
  static DefaultNamespace::TipPopUp& AwaitPopUp();
  // Also lets the pause before the extraction pass.
  void AwaitRestart();

  static DefaultNamespace::TipPopUp* FindPopUp();
  // With the pointer.
  static void Press(const engine::SceneObject& button);

  // Makes the server answer with `reply`, or with JSON.
  void Answer(const std::string& pathEnd, const sample::HttpReply& reply);
  void AnswerJson(const std::string& pathEnd, const std::string& json);

  // A path inside the resource folder; a file written there; its content, or "<none>".
  static std::string Local(std::string_view path = {});
  static void PutLocal(std::string_view path, std::string_view content);
  static std::string ReadLocal(std::string_view path);

  PublishedGame game;
  std::string channelJson = R"({"UseLocalRes": 1})";
  int restarts = 0;
};

}  // namespace test

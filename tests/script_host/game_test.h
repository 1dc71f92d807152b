// Takes the real boot scene all the way into a small game.
#pragma once

#include <string>
#include <string_view>

#include "tests/start_up/support/start_up_test.h"
#include "tests/support/csharp/compile_csharp.h"

namespace test {

class GameTest : public StartUpTest {
 protected:
  // `members` go into the entry class, and can call Say(value), which logs "game: value".
  static Assembly CompileGame(std::string_view members, std::string_view classes = {});

  // Makes the server vouch for this digest.
  void Vouch(const std::string& digest);
  // Boots on the patched road, and returns once "init" has run.
  Main& Play(std::string_view members, std::string_view classes = {});

  // As the Java side does it; the message arrives in the next frame, which this runs.
  static void SendMessage(const std::string& message, const std::string& argument = {});
  // What the game has said since the last call, joined by "|". Clears the log.
  static std::string Said();
};

}  // namespace test

// Runs C# against the real bindings, in a domain with all of the host's registrations:
//
//   TEST_F(ScriptTest, ObjectsCanBeRenamed) {
//     Load(R"(static string Rename(SceneObject door) { door.name += "!"; return door.name; })");
//     EXPECT_EQ(Call<std::string>("Rename", SceneObject::Create("door")), "door!");
//   }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/script/script_domain.h"
#include "tests/support/test_support.h"

namespace test {

class ScriptTest : public testing::Test {
 protected:
  // `members` go into the static class Game, and `classes` beside it. Both can use
  //   Game.Note(value)      which adds the value's text to notes()
  //   Game.Try(action)      the class and message of what the action throws, or "nothing"
  //   Game.Collect()        a full garbage collection
  void Load(std::string_view members, std::string_view classes = {});

  // Throws when Game has no such method.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) {
    return Require(method, sizeof...(Args)).Invoke<Result>({}, args...);
  }

  // What was noted since the last call, joined by spaces.
  std::string notes() { return Call<std::string>("TakeNotes"); }

  engine::ScriptDomain& domain() const { return *domain_; }

 private:
  engine::ScriptMethod Require(std::string_view method, int argumentCount);

  engine::ScriptDomain* domain_ = nullptr;
};

}  // namespace test

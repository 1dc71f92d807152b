// The window, input, the clipboard and the preferences.

#include <SDL.h>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/system/clipboard.h"
#include "platform/system/preferences.h"
#include "platform/system/window.h"
#include "tests/support/drawing/drawing_test.h"

namespace engine {
namespace {

using namespace test;

using Kind = InputEvent::Kind;
using SystemTest = DrawingTest;

// Writes down each notice as a word, so one string shows both which calls came and in what order.
struct Listener : SceneComponent {
  void OnApplicationPause(bool paused) override { heard += paused ? "paused " : "resumed "; }
  void OnFocusChanged(bool focused) override { heard += focused ? "focused " : "left "; }

  std::string heard;
};

TEST_F(SystemTest, TheWindowsEventsReachTheApplication) {
  // These frames run before the listener exists, so nothing the window reports at its start gets
  // into the text.
  RunFrames();
  const auto& listener = SceneObject::Create("Listener").AddComponent<Listener>();
  // Six events give four words: minimizing pauses and restoring resumes, while maximizing and a
  // change of size are not announced to components.
  for (const Uint8 what :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
        SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
    // SDL carries the new width and height in data1 and data2 for a change of size, hence the 30 x
    // 20 screen below.
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = 30, .data2 = 20}};
    SDL_PushEvent(&event);
  }
  RunFrames();
  EXPECT_EQ(listener.heard, "left paused resumed focused ");
  EXPECT_EQ(Device::screen()->size(), Vec2(30, 20));
  EXPECT_FALSE(Application::quitRequested());

  Window::SetMaySleep(false);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());

  bool keepOpen = true;
  // The handler holds keepOpen by reference, so changing the variable later changes its answer
  // without connecting again.
  Window::onClose.Connect(listener, [&](bool& keep) { keep = keepOpen; });
  CloseWindow();
  EXPECT_FALSE(Application::quitRequested()) << "a handler may keep the window open";
  keepOpen = false;
  CloseWindow();
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(SystemTest, AClickWithinOneFrameIsSeenInThatFrameOnly) {
  // Press and release fall between two frames. Both must be reported for that frame although the
  // button is no longer held when it is read.
  Input::Inject({.kind = Kind::PointerDown, .position = {10, 3}, .button = PointerButton::Right});
  Input::Inject({.kind = Kind::PointerUp, .position = {12, 4}, .button = PointerButton::Right});
  Input::Inject({.kind = Kind::Wheel, .wheel = -2});
  RunFrames();
  ASSERT_EQ(Input::events().size(), 3);
  EXPECT_EQ(Input::events()[0].position, Vec2(10, 3));
  EXPECT_TRUE(Input::WasPressed(PointerButton::Right) && Input::WasReleased(PointerButton::Right));
  EXPECT_FALSE(Input::IsHeld(PointerButton::Right) || Input::WasPressed(PointerButton::Left));
  EXPECT_EQ(Input::wheel(), -2);
  // The next frame drops the events but keeps the pointer where the last one left it.
  RunFrames();
  EXPECT_TRUE(Input::events().empty());
  EXPECT_EQ(Input::pointerPosition(), Vec2(12, 4));

  // The click is queued as half a second old. Its events must keep that time instead of taking the
  // time of the frame that reads them.
  QueueClick({10, 3}, 0.5);
  RunFrames();
  ASSERT_EQ(Input::events().size(), 2);
  EXPECT_NEAR(Input::events()[1].time, Clock::realTime() - 0.5, 0.05) << "it waited in the queue";
}

TEST_F(SystemTest, KeysKeepTheirModifiersAndStayHeld) {
  // No key is released, so the keys of earlier rounds are still down while the next one is tested.
  for (const Key key : {Key::Enter, Key::PageDown, Key::A, Key::Z}) {
    Input::Inject({.kind = Kind::KeyDown, .key = key, .modifiers = {.control = true}});
    RunFrames();
    ASSERT_TRUE(Input::WasPressed(key));
    EXPECT_TRUE(Input::events()[0].modifiers.control && !Input::events()[0].modifiers.shift);
    // A repeated key-down leaves the key held but does not count as a new press.
    Input::Inject({.kind = Kind::KeyDown, .key = key, .repeat = true});
    RunFrames();
    EXPECT_TRUE(Input::IsHeld(key) && !Input::WasPressed(key));
  }
}

TEST_F(SystemTest, TextArrivesWholeAndOnlyDuringTextEntry) {
  // In UTF-8 this takes 64 bytes, while an SDL text event has room for 32, so the pieces must be
  // joined without splitting a character.
  const std::string text = "a很长很长的一句话，比一个事件装得下的多得多";
  const auto received = [&](Kind kind) {
    Input::Inject({.kind = kind, .text = text});
    RunFrames();
    std::string all;
    // An event of another kind adds a question mark, which makes the comparison fail instead of
    // passing unnoticed.
    for (const InputEvent& event : Input::events()) all += event.kind == kind ? event.text : "?";
    return all;
  };
  // Text sent before text entry begins is dropped, so this check has to come before
  // BeginTextEntry.
  EXPECT_EQ(received(Kind::Text), "");
  Input::BeginTextEntry({0, 0, 10, 10});
  EXPECT_EQ(received(Kind::Composition), text);
  EXPECT_EQ(received(Kind::Text), text);

  Clipboard::SetText(text);
  EXPECT_EQ(Clipboard::text(), text);
}

TEST_F(SystemTest, PreferencesAreOnDiskAndADamagedFileIsKept) {
  const std::string path = Application::persistentFolder + "/preferences.json";
  EXPECT_EQ(Preferences::Get("folder"), std::nullopt);
  // The backslash needs escaping in JSON and the other characters are not ASCII; both must come
  // back unchanged.
  Preferences::Set("folder", "C:\\工作");
  Preferences::Set("other", "");
  EXPECT_EQ(Preferences::Get("folder"), "C:\\工作");

  // Twelve bytes cut the JSON off before its end. The file is changed behind the back of
  // Preferences, so the next Get must notice what is on disk.
  const std::string damaged = ReadText(path).substr(0, 12);
  WriteText(path, damaged);
  EXPECT_EQ(Preferences::Get("folder"), std::nullopt);
  // The unreadable content is kept under another name, and a missing value is returned instead of
  // an error being thrown.
  EXPECT_EQ(ReadText(path + ".damaged"), damaged);
  EXPECT_EQ(LoggedErrors().size(), 1);
}

}  // namespace
}  // namespace engine

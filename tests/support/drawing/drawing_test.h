// For tests that draw or send input: a headless window, its pixels, and a user's hands.
//
// Positions are screen pixels from the bottom left. Input goes through the window system's own
// queue, and each function runs the frames that deliver it.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/system/input.h"
#include "tests/support/test_support.h"

namespace test {

// Opens the window. The test fails when GL reports an error or a shader does not compile.
class DrawingTest : public testing::Test {
 protected:
  explicit DrawingTest(int width = 128, int height = 128);
  ~DrawingTest() override;

  int expectedShaderFailures = 0;
};

// For fixtures that derive from something else.
void OpenHeadlessWindow(int width, int height);

// One pixel of what has been drawn. For many, keep engine::Device::Screenshot().
engine::Color ScreenColor(int x, int y);
// EXPECT_THAT(ScreenColor(3, 4), IsColor({1, 0, 0, 1}))
testing::Matcher<engine::Color> IsColor(engine::Color expected, float tolerance = 0.03F);
// Writes the screen as a PNG, to look at while working on a test.
void SaveScreen(const std::string& path);

void MovePointer(engine::Vec2 to);
void PressPointer(engine::Vec2 at, engine::PointerButton button = engine::PointerButton::Left);
void ReleasePointer(engine::Vec2 at, engine::PointerButton button = engine::PointerButton::Left);
void Click(engine::Vec2 at, engine::PointerButton button = engine::PointerButton::Left);
// Presses, moves in equal steps of one frame each, and releases.
void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 4);
void TurnWheel(float notches);
// Down and up.
void PressKey(engine::Key key, engine::Modifiers modifiers = {});
void TypeText(const std::string& text);
// What an input method shows before the user commits it.
void ComposeText(const std::string& text);
// Presses the window's close button.
void CloseWindow();
// A click that the user made `secondsAgo` and that has waited in the window system's queue since,
// as one does while a frame runs long. The next frame takes it.
void QueueClick(engine::Vec2 at, double secondsAgo);

}  // namespace test

namespace engine {

void PrintTo(const Color& color, std::ostream* out);

}  // namespace engine

#include "tests/support/drawing/drawing_test.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cmath>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/system/window.h"

namespace test {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

void Deliver(const InputEvent& event) {
  Input::Inject(event);
  RunFrames();
}

MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
  const Vec4 apart = glm::abs(arg.ToVec4() - expected.ToVec4());
  return std::max({apart.x, apart.y, apart.z, apart.w}) <= tolerance;
}

}  // namespace

DrawingTest::DrawingTest(int width, int height) { OpenHeadlessWindow(width, height); }

DrawingTest::~DrawingTest() {
  EXPECT_EQ(Device::stats().glErrors, 0);
  EXPECT_EQ(Device::stats().shaderFailures, expectedShaderFailures);
}

void OpenHeadlessWindow(int width, int height) {
  Window::SetSize(width, height);
  Window::Open({.headless = true});
}

Color ScreenColor(int x, int y) { return Device::screen()->Read().At(x, y).ToColor(); }

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
  return IsNear(expected, tolerance);
}

void SaveScreen(const std::string& path) { WriteBytes(path, Device::Screenshot().EncodePng()); }

void MovePointer(Vec2 to) { Deliver({.kind = Kind::PointerMove, .position = to}); }

void PressPointer(Vec2 at, PointerButton button) {
  Input::Inject({.kind = Kind::PointerMove, .position = at});
  Deliver({.kind = Kind::PointerDown, .position = at, .button = button});
}

void ReleasePointer(Vec2 at, PointerButton button) {
  Deliver({.kind = Kind::PointerUp, .position = at, .button = button});
}

void Click(Vec2 at, PointerButton button) {
  PressPointer(at, button);
  ReleasePointer(at, button);
}

void Drag(Vec2 from, Vec2 to, int steps) {
  PressPointer(from);
  for (int step = 1; step <= steps; ++step)
    MovePointer(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  ReleasePointer(to);
}

void TurnWheel(float notches) { Deliver({.kind = Kind::Wheel, .wheel = notches}); }

void PressKey(Key key, Modifiers modifiers) {
  Input::Inject({.kind = Kind::KeyDown, .key = key, .modifiers = modifiers});
  Deliver({.kind = Kind::KeyUp, .key = key, .modifiers = modifiers});
}

void TypeText(const std::string& text) { Deliver({.kind = Kind::Text, .text = text}); }
void ComposeText(const std::string& text) { Deliver({.kind = Kind::Composition, .text = text}); }

void QueueClick(Vec2 at, double secondsAgo) {
  const auto then = static_cast<Uint32>(SDL_GetTicks() - std::lround(secondsAgo * 1000));
  const int x = static_cast<int>(std::floor(at.x));
  const int y = Window::height() - 1 - static_cast<int>(std::floor(at.y));
  SDL_Event click[2];
  for (int i = 0; i < 2; ++i) {
    click[i].button = {
        .type = static_cast<Uint32>(i == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
        .timestamp = then,
        .button = SDL_BUTTON_LEFT,
        .x = x,
        .y = y};
  }
  // Unlike a push, this keeps the time stamps.
  if (SDL_PeepEvents(click, 2, SDL_ADDEVENT, 0, 0) != 2)
    throw Error("cannot queue a click: {}", SDL_GetError());
}

// What the window system sends when the last window is closed.
void CloseWindow() {
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  RunFrames();
}

}  // namespace test

void engine::PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

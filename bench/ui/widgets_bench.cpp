/*
 * Measures how frame cost depends on the number of widgets, in a headless window of 1280 by 720. A
 * Board builds a square grid of captioned icons and destroys its screen when it goes out of scope.
 * One benchmark counts draw calls, panel rebuilds, mesh uploads and GL objects over idle frames.
 * The other divides the FrameTimes of a large board by those of a small one, so its limits are
 * ratios and do not depend on the speed of the machine alone.
 */
#include <cmath>

#include "bench/support/bench.h"
#include "platform/assets/built_in_resources.h"
#include "platform/gfx/device.h"
#include "platform/scene/loop.h"
#include "platform/scene/template.h"
#include "platform/system/input.h"
#include "platform/system/window.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

using namespace engine;

namespace {

SceneObject& Make(const char* templatePath, SceneObject* parent = nullptr) {
  return BuiltIn().Require<Template>(templatePath)->Instantiate(parent);
}

// A screen with a panel of labelled sprites, in a square of that many around its middle.
struct Board {
  Board(int count, float spacing) : screen(Make("theme/screen")) {
    Window::SetSize(1280, 720);
    Window::Open({.headless = true});
    panel = SceneObject::Create("board", &screen).AddComponent<Panel>();
    // Rounded up so that the square has room for `count` cells; the last row may be partly filled.
    // For 1,000 cells the side is 32, and row 31 holds the last 8.
    const int side = CeilToInt(std::sqrt(count));
    for (int i = 0; i < count; ++i) {
      SceneObject& cell = Make("theme/icon", &panel->object());
      // Integer division gives the row and the remainder the column. With a side of 100 and a
      // spacing of 7, x runs from -350 to 343.
      cell.transform().SetLocalPosition(Vec3(i % side - side / 2, i / side - side / 2, 0) *
                                        spacing);
      Make("theme/caption", &cell).RequireComponent<Label>().SetText("7");
      // Picks the cell in row and column side / 2, whose local position is zero whatever the
      // count. For 1,000 cells that is index 16 * 32 + 16 = 528.
      if (i == side / 2 * side + side / 2) middle = cell.RequireComponent<Sprite>();
    }
    Loop::RunFrame();
  }
  ~Board() { screen.DestroyNow(); }

  SceneObject& screen;
  Handle<Panel> panel;
  Handle<Sprite> middle;
};

// What the frames of an editor cost: one that changes a widget, and one that scrolls, each with a
// move of the pointer.
Vec2 FrameTimes(int count) {
  const Board board(count, 44);
  float odd = 0;
  const auto frame = [&] {
    odd = 1 - odd;
    Input::Inject({.kind = InputEvent::Kind::PointerMove, .position = {640 + odd, 360}});
    Loop::RunFrame();
  };
  const auto finish = [] { Device::Finish(); };
  const double change = bench::Time(finish, [&] {
    // Reads `odd` before frame() flips it, so the scale alternates between 1 and 2 and no frame
    // repeats the last one.
    board.middle->transform().SetLocalScale(Vec3(1 + odd));
    frame();
  });
  const double scroll = bench::Time(finish, [&] {
    board.panel->transform().SetLocalPosition({odd * 20, 0, 0});
    frame();
  });
  return {change, scroll};
}

}  // namespace

BENCH(WidgetBatching) {
  const Board board(10000, 7);
  const DeviceStats before = Device::stats();
  const std::int64_t rebuilds = Panel::rebuildCount();
  constexpr int kFrames = 20;
  for (int i = 0; i < kFrames; ++i) Loop::RunFrame();
  const DeviceStats after = Device::stats();
  // Divides as floating point, so that a single rebuild in 20 frames shows as 0.05 and breaks a
  // limit of 0.
  const auto perFrame = [](std::int64_t count) { return static_cast<double>(count) / kFrames; };
  bench::AtMost("draw calls for 10,000 labelled sprite widgets of one atlas",
                perFrame(after.drawCalls - before.drawCalls), 10);
  bench::AtMost("panels rebuilt in a frame of an unchanged screen",
                perFrame(Panel::rebuildCount() - rebuilds), 0);
  bench::AtMost("meshes uploaded in it", perFrame(after.meshUploads - before.meshUploads), 0);
  bench::AtMost("GL objects created in it",
                perFrame(after.glObjectsCreated - before.glObjectsCreated), 0);
}

BENCH(WidgetsOutOfView) {
  const Vec2 ratio = FrameTimes(100000) / FrameTimes(1000);
  bench::AtMost("frame that changes one of 100,000 widgets / of 1,000", ratio.x, 2);
  bench::AtMost("frame that scrolls 100,000 widgets / 1,000", ratio.y, 2);
}

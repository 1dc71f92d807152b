/*
 * Puts the interface scripts on a canvas and drives them with window sizes, pointer moves and
 * frames, then reads widget sizes, vertex colours, recorded calls and pixels. OnCanvas builds the
 * usual scene, one child below a canvas, and runs a frame before it returns the component. The map
 * test needs a camera as well and writes its scene out in full.
 */
#include "platform/base/application.h"
#include "platform/scene/loop.h"
#include "platform/system/window.h"
#include "rendering/scripts/canvas_scripts.h"
#include "rendering/scripts/draw_line.h"
#include "rendering/scripts/map_scripts.h"
#include "tests/support/drawing/drawing_test.h"
#include "tests/support/inline_scene.h"

namespace {

using namespace engine;
using namespace test;

class CanvasScripts : public DrawingTest {
 protected:
  // The canvas text is appended inside the Canvas component's JSON object, so extra fields must
  // begin with a comma.
  template <class Component>
  static Component& OnCanvas(const std::string& components, const std::string& canvas = "") {
    auto& component =
        LoadWith<Component>(R"({"layer": 5, "components": [{"type": "Canvas")" + canvas +
                            R"(}], "children": [{"components": [)" + components + "]}]}");
    RunFrames();
    return component;
  }
};

TEST(PlayVideoOnUI, CoversTheCanvasInTheShapeOfTheVideo) {
  // The video is 9 to 16 and must cover the canvas, so one side may overhang. A width of 1920
  // needs 1920 * 16 / 9 = 3413.3, rounded up to 3414; for 100 by 400 the height decides and the
  // width becomes 400 * 9 / 16 = 225.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1080, 1920}, {1080, 1920}}, {{1920, 1080}, {1920, 3414}}, {{100, 400}, {225, 400}}};
  for (const auto& [screen, expected] : cases) {
    Window::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    auto& video = LoadWith<PlayVideoOnUI>(R"({"components": [{"type": "Canvas"}], "children": [
        {"components": [{"type": "PlayVideoOnUI"}, {"type": "TextureWidget"},
                        {"type": "VideoPlayer", "video": "showcase/night"}]}]})");
    RunFrames();
    EXPECT_EQ(video.rawImage->size(), expected);
    EXPECT_NE(video.rawImage->texture(), nullptr);
    EXPECT_EQ(video.rawImage->texture(), video.videoPlayer->texture());
  }
}

TEST(FontGradient, TruncatesFromBottomToTopAndGivesAFlatMeshTheBottomColour) {
  auto& gradient = SceneObject::Create("text").AddComponent<FontGradient>();
  std::vector<Vertex> mesh{
      {.position = {0, 9, 0}}, {.position = {0, 5, 0}}, {.position = {0, 7, 0}}};
  // The heights run from 5 to 9, so the vertex at 7 is halfway between black and white: 127.5, cut
  // to 127.
  gradient.Modify(mesh);
  EXPECT_EQ(mesh[0].color, Color::White());
  EXPECT_EQ(mesh[1].color, Color::Black());
  EXPECT_EQ(Pixel::From(mesh[2].color), (Pixel{127, 127, 127, 255}));

  gradient.SetBottomColor({1, 0, 0, 0});
  // An empty mesh must be accepted. A single vertex has no height to divide by, and gets the
  // bottom colour with its alpha.
  gradient.Modify({});
  gradient.Modify(std::span(mesh).first(1));
  EXPECT_EQ(mesh[0].color, (Color{1, 0, 0, 0}));
}

TEST_F(CanvasScripts, AGradientShowsOnItsWidgetWhileEnabled) {
  auto& gradient = OnCanvas<FontGradient>(R"({"type": "FontGradient", "topColor": "#ff0000"},
      {"type": "Sprite", "atlas": "theme/atlas", "sprite": "solid", "size": [128, 128]})");
  // Pixel rows count from the bottom, so row 96 of 128 is three quarters of the way up to the top
  // colour.
  EXPECT_THAT(ScreenColor(64, 96), IsColor({0.75, 0, 0, 1}));
  gradient.SetTopColor({0, 1, 0, 1});
  RunFrames();
  EXPECT_THAT(ScreenColor(64, 32), IsColor({0, 0.25, 0, 1}));
  gradient.SetEnabled(false);
  RunFrames();
  EXPECT_THAT(ScreenColor(64, 32), IsColor(Color::White()));
}

TEST_F(CanvasScripts, DragHandlerCallsTheActionsThatAreSet) {
  auto& handler =
      OnCanvas<DragHandler>(R"({"type": "Widget", "size": [128, 128]}, {"type": "DragHandler"})");
  std::string calls;
  handler.OnDragHandler = [&](const PointerEvent& drag) {
    calls += fmt::format("{} ", drag.position.x);
  };
  // Two steps from 10 to 90 report 50 and 90. The begin and end actions are still empty here, and
  // dragging must neither call them nor log an error.
  Drag({10, 10}, {90, 10}, 2);
  handler.OnBeginDragHandler = [&](const PointerEvent&) { calls += "begin "; };
  handler.OnEndDragHandler = [&](const PointerEvent&) { calls += "end"; };
  Drag({10, 10}, {70, 10}, 1);
  EXPECT_EQ(calls, "50 90 begin 70 end");
  EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(CanvasScripts, DrawLineRecordsADragAndReportsALoop) {
  auto& line =
      OnCanvas<DrawLine>(R"({"type": "Widget", "size": [128, 128]}, {"type": "DrawLine"})");
  PressPointer({5, 5});
  // The last stroke, down from (40, 60) to (40, 5), crosses the stroke from (20, 20) to (80, 20)
  // at (40, 20). That closes the loop reported below.
  for (const Vec2 point : {Vec2(20, 20), Vec2(80, 20), Vec2(80, 60), Vec2(40, 60), Vec2(40, 5)})
    MovePointer(point);
  ReleasePointer({40, 5});
  EXPECT_EQ(line.crossPosList, (std::vector{1, 4}));
  // A new drag starts a new record: the straight line clears the earlier crossing, and "done"
  // stays at one.
  Drag({10, 10}, {90, 10});
  EXPECT_EQ(line.posList.size(), 4U);
  EXPECT_TRUE(line.crossPosList.empty());
  EXPECT_EQ(CountLogged("DragStart:"), 2);
  EXPECT_EQ(CountLogged("done"), 1);
  Loop::SendFocus(false);
  EXPECT_FALSE(line.focus);
}

TEST_F(CanvasScripts, TheMapTakesTheScaleOfTheUiAndTheEditorShowsItsPathLinks) {
  auto& map = LoadWith<UpdateMapMainScale>(R"(
      {"name": "ui", "layer": 5, "components": [{"type": "Canvas"}]},
      {"position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 1}]},
      {"components": [{"type": "UpdateMapMainScale", "uiRoot": "ui"}], "children": [
        {"name": "from", "position": [-50, 0.5]},
        {"position": [50, 0.5], "components": [{"type": "PathNodeEditor", "preNodeList": [null, "../from"]}]}]})");
  RunFrames(2);
  // The camera shows 2 units of height on 128 pixels, so one canvas pixel is 2 / 128 of a unit.
  EXPECT_FLOAT_EQ(map.transform().localScale().x, 2.0F / 128);
  // Under that scale the link runs half a pixel above the middle, through the centre of row 64. It
  // is drawn only once the platform is an editor, and the null entry in the list must be passed
  // over.
  EXPECT_THAT(ScreenColor(64, 64), IsColor(Color::Black()));
  Application::platform = PlatformKind::LinuxEditor;
  RunFrames();
  EXPECT_THAT(ScreenColor(64, 64), IsColor({1, 0, 0, 1}));
}

}  // namespace

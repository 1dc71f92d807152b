/*
 * Draws small scenes described in JSON and checks the pixels, draw counters and log that come of
 * them. A test builds its scene with Show, changes components through Get or Object, and runs
 * frames so that the change reaches the screen before it is read back. ColorAt counts from the
 * middle of the 400 x 300 window while InkBounds answers in window pixels, so the same middle is
 * (0, 0) for one and (200, 150) for the other. An error left in the log fails the test when it is
 * torn down.
 */
#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/pipeline/camera.h"
#include "platform/ui/debug_draw.h"
#include "platform/ui/label.h"
#include "platform/ui/mesh_effect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text/font.h"
#include "platform/ui/texture_widget.h"
#include "tests/ui/widget_test.h"

namespace test {
namespace {

using namespace engine;
using Painting = WidgetTest;

// Around the pixels that are not black; empty when there are none.
Rect InkBounds() {
  const Image screen = Device::Screenshot();
  std::optional<Rect> bounds;
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const Pixel pixel = screen.At(x, y);
      // The three channels together must pass 60, so a faint trace at an edge is not ink, while
      // white at a quarter strength, about 64 in each channel, still is.
      if (pixel.r + pixel.g + pixel.b > 60)
        Include(bounds, Rect::Between(Vec2(x, y), Vec2(x + 1, y + 1)));
    }
  }
  return bounds.value_or(Rect());
}

// The red and green boxes cover x from -50 to 50 and the blue one 10 to 110, so all three meet at
// x = 30. Green beats red by coming later in the file, and blue wins in spite of its depth of -9
// because its own panel lies above the screen's.
TEST_F(Painting, WidgetsAreOrderedByPanelThenDepthThenFile) {
  Show(R"({"name": "panel", "components": [{"type": "Panel"}], "children": [
            {"name": "blue", "template": "box", "position": [60, 0],
             "components": [{"type": "Sprite", "color": "#0000ff", "depth": -9}]}]},
          {"name": "red", "template": "box", "components": [{"type": "Sprite", "color": "#ff0000"}]},
          {"name": "green", "template": "box", "components": [{"type": "Sprite", "color": "#00ff00"}]})");
  EXPECT_THAT(ColorAt(0, 0), IsColor(kGreen));
  EXPECT_THAT(ColorAt(30, 0), IsColor(kBlue));

  // With the panel below the others, only red and green compete at x = 30, and there depth 1 now
  // outweighs the order in the file.
  Get<Sprite>("red").SetDepth(1);
  Get<Panel>("panel").SetDepth(-1);
  RunFrames();
  EXPECT_THAT(ColorAt(30, 0), IsColor(kRed));

  // The sorting order counts before the depth: the panel still has depth -1 and comes out on top.
  Get<Panel>("panel").sortingOrder = 1;
  RunFrames();
  EXPECT_THAT(ColorAt(30, 0), IsColor(kBlue));
}

// The outer clip leaves x from -30 to 30 and the inner one, moved up by 10, y from -10 to 30,
// which makes 60 x 40 pixels from (170, 140). The box is turned and doubled so that it fills that
// area and only the clips shape the ink. The alphas multiply: 0.5 * 0.5 = 0.25.
TEST_F(Painting, ClipsAndAlphasOfNestedPanelsCombine) {
  Show(
      R"({"name": "outer", "components": [{"type": "Panel", "clip": true, "size": [60, 200], "alpha": 0.5}],
           "children": [
             {"name": "inner", "position": [0, 10],
              "components": [{"type": "Panel", "clip": true, "size": [200, 40], "alpha": 0.5}],
              "children": [{"template": "box", "rotation": [0, 0, 30], "scale": [2, 2, 1]}]}]})");
  EXPECT_TRUE(Near(InkBounds(), {170, 140, 60, 40}));
  EXPECT_THAT(ColorAt(0, 0), IsColor({0.25F, 0.25F, 0.25F, 1}));
}

TEST_F(Painting, ThePictureFollowsEveryKindOfChange) {
  Show(R"({"name": "flat", "scale": [1, 1, 0], "components": [{"type": "Panel"}]},
          {"name": "group", "children": [{"name": "a", "template": "box"}]})");
  SceneObject& box = Object("group/a");
  Sprite& sprite = box.RequireComponent<Sprite>();
  // Each step starts from the state the previous one left, so the order matters and an expected
  // rectangle holds only after all the steps before it.
  const std::pair<std::function<void()>, Rect> steps[] = {
      {[&] {
         Object("group").transform().SetLocalPosition({10, 0, 0});
       },
       {160, 100, 100, 100}},
      {[&] {
         // The size changes around the centred pivot at (210, 150), hence the left edge at 210 -
         // 20 = 190.
         sprite.SetSize({40, 20});
       },
       {190, 140, 40, 20}},
      {[&] {
         // With the pivot in the lower left corner, the sprite starts at (210, 150) instead of
         // surrounding it.
         sprite.SetPivot({0, 0});
       },
       {210, 150, 40, 20}},
      {[&] { box.SetParent(&Object("flat"), KeepPose::Local); }, {200, 150, 40, 20}},
      {[&] {
         // The scale of 2 turns 40 x 20 into 80 x 40. The zero in z stays, so the sprite has to be
         // drawn under a transform that has no inverse.
         Object("flat").transform().SetLocalScale({2, 2, 0});
       },
       {200, 150, 80, 40}},
      {[&] { sprite.SetFillAmount(0.25F); }, {200, 150, 20, 40}},
      {[&] { Get<Panel>("flat").DestroyNow(); }, {200, 150, 20, 40}},
      {[&] {
         // The parent's scale doubles this to 10000 pixels, far outside the window.
         box.transform().SetLocalPosition({5000, 0, 0});
       },
       {}},
      {[&] {
         // Moving the parent back by the same 10000 pixels cancels the child's offset, so a sprite
         // that had left the screen must be drawn again.
         Object("flat").transform().SetLocalPosition({-10000, 0, 0});
       },
       {200, 150, 20, 40}},
      {[&] { Object("flat").AddComponent<Panel>().SetAlpha(0); }, {}},
      {[&] { Get<Panel>("flat").SetAlpha(1); }, {200, 150, 20, 40}},
      {[&] { box.SetActive(false); }, {}},
      {[&] { box.SetActive(true); }, {200, 150, 20, 40}},
      {[&] { box.Destroy(); }, {}},
  };
  for (const auto& step : steps) {
    step.first();
    RunFrames();
    // The pointer difference is the index of the failing step.
    EXPECT_TRUE(Near(InkBounds(), step.second)) << "step " << &step - steps;
  }
}

// The outline stays one pixel wide at 300 x 200: white at x = -150, black at -149, with the corner
// pixel left out. Row 0 of the texture is the lower one, so red shows below the middle and blue
// above.
TEST_F(Painting, ASlicedSpriteKeepsItsCornersAndATextureItsOrientation) {
  Show(R"({"name": "frame", "template": "box",
           "components": [{"type": "Sprite", "sprite": "outline", "size": [300, 200]}]},
          {"name": "picture", "components": [{"type": "TextureWidget", "size": [40, 40]}]})");
  auto texture = std::make_shared<Texture2D>(1, 2);
  // Point filtering keeps the two rows from blending into each other across the 40 pixels.
  texture->filter = Filter::Point;
  texture->SetPixel(0, 0, kRed);
  texture->SetPixel(0, 1, kBlue);
  Get<TextureWidget>("picture").SetTexture(texture);
  RunFrames();
  EXPECT_THAT(ColorAt(-150, 0), IsColor(Color::White(), 0.1F));
  EXPECT_THAT(ColorAt(-149, 0), IsColor(kBlack, 0.1F));
  EXPECT_THAT(ColorAt(-150, -100), IsColor(kBlack));
  EXPECT_THAT(ColorAt(0, -10), IsColor(kRed));
  EXPECT_THAT(ColorAt(0, 10), IsColor(kBlue));
}

// A quad lower than a pixel can fall between two pixel centres and leave nothing on the screen, so
// the rule has to come out exactly one pixel high.
TEST_F(Painting, ARuleThinnerThanAPixelStillShows) {
  Show(R"({"name": "rule", "template": "theme/divider", "scale": [1, 0.3, 1]})");
  EXPECT_EQ(InkBounds().size(), Vec2(320, 1));
}

TEST_F(Painting, AnUnknownSpriteIsReportedOnce) {
  Show(R"({"name": "a", "template": "box", "components": [{"type": "Sprite", "sprite": "nope"}]})");
  // Changing the colour makes the sprite draw again, which must not log the same error a second
  // time.
  Get<Sprite>("a").SetColor(kRed);
  RunFrames();
  EXPECT_THAT(LoggedErrors(), testing::ElementsAre("atlas \"atlas\" has no sprite \"nope\""));
  // TearDown expects an empty log, so the error that was wanted here has to be removed.
  ClearLog();
}

TEST_F(Painting, ChineseTextIsCentredAndSurvivesAFullGlyphTexture) {
  Show(R"({"name": "text", "components": [
            {"type": "Label", "text": "国国", "fontSize": 40, "size": [200, 100]}]})");
  const Rect ink = InkBounds();
  EXPECT_NEAR(ink.width, 74, 4);
  EXPECT_LT(glm::distance(ink.center(), At(0, 0)), 2);

  // Asking for 300 more glyphs at the largest size overfills the glyph texture, and the changed
  // generation proves it. The label was not touched, yet must come out with exactly the same ink.
  const int generation = Font::Get().generation();
  for (char32_t character = U'一'; character < U'一' + 300; ++character)
    Font::Get().Find({character, GlyphKey::kMaxPixelSize});
  RunFrames();
  EXPECT_NE(Font::Get().generation(), generation);
  EXPECT_EQ(InkBounds(), ink);
}

// One square of 40 fits into the width of 45, so the six squares would need six lines, of which
// three remain. The second line, at y = 0, must still have the link's colour after the cut.
TEST_F(Painting, ALinkKeepsItsWordsInATextThatIsCutShort) {
  Show(R"({"name": "text", "components": [{"type": "Label", "size": [45, 160], "fontSize": 40,
           "markUp": true, "text": "■[url=x]■[/url]■■■■"}]})");
  ASSERT_EQ(Get<Label>("text").layout().lines().size(), 3U);
  EXPECT_THAT(ColorAt(0, 52), IsColor(Color::White()));
  EXPECT_THAT(ColorAt(0, 0), IsColor(Color{0.44F, 0.66F, 1, 1}));
}

TEST_F(Painting, TextSharesTheDrawCallOfSpritesAndAnUnchangedScreenIsNotBuiltAgain) {
  Show(
      R"({"name": "panel", "components": [{"type": "Panel"}], "children": [{"name": "a", "template": "theme/button"}]},
          {"name": "b", "template": "theme/popup_list", "position": [0, 50]},
          {"name": "c", "template": "theme/toggle", "position": [0, -50],
           "children": [{"name": "label", "components": [{"type": "Label", "text": "文字"}]}]},
          {"name": "d", "template": "theme/input", "position": [0, -100]})");
  // The counters only grow, so the test compares them before and after. Two draw calls cover
  // everything: one for the contents of "panel" and one for the rest, text included.
  const DeviceStats before = Device::stats();
  const std::int64_t rebuilds = Panel::rebuildCount();
  RunFrames();
  EXPECT_EQ(Device::stats().drawCalls - before.drawCalls, 2);
  EXPECT_EQ(Device::stats().meshUploads, before.meshUploads);
  EXPECT_EQ(Panel::rebuildCount(), rebuilds);

  // A new text costs one rebuild, that of the label's own panel.
  Get<Label>("panel/a/label").SetText("新");
  RunFrames();
  EXPECT_EQ(Panel::rebuildCount(), rebuilds + 1);
}

// The box spans x from 300 to 400, while the window ends at 200. In a target 900 wide the middle
// is at 450, so the centre of the box lands at 450 + 350 = 800.
TEST_F(Painting, ARenderTargetOfAnotherShapeShowsWhatLiesBeyondTheWindow) {
  Show(R"({"template": "box", "position": [350, 0]})");
  Camera& camera = Get<Camera>("camera");
  const auto target =
      std::make_shared<RenderTexture>(TargetDescriptor{.width = 900, .height = 300});
  camera.target = target;
  camera.Render();
  EXPECT_THAT(target->Read().At(800, 150).ToColor(), IsColor(Color::White()));
}

// Overwrites the colour of each vertex by the sign of its y, so the upper half of a centred box
// turns red and the lower half blue.
class RedTop : public MeshEffect {
  ENGINE_CLASS(RedTop, MeshEffect)

 public:
  void Modify(std::span<Vertex> vertices) override {
    for (Vertex& vertex : vertices)
      vertex.color = vertex.position.y > 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
  }
};
ENGINE_DESCRIBE(RedTop) {}

// The canvas box reaches from y = -50 to 50 over a green sprite of 300, so y = 49 and -50 show the
// effect's colours and y = 55 the scene behind.
TEST_F(Painting, ACanvasDrawsOverTheSceneAndItsMeshEffectsRewriteVertices) {
  Show(
      R"({"template": "box", "components": [{"type": "Sprite", "size": [300, 300], "color": "#00ff00"}]},
          {"name": "canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "a", "template": "box", "components": [{"type": "RedTop"}]}]})");
  EXPECT_EQ(Get<Canvas>("canvas").size(), Vec2(400, 300));
  EXPECT_THAT(ColorAt(0, 49), IsColor(kRed));
  EXPECT_THAT(ColorAt(0, -50), IsColor(kBlue));
  EXPECT_THAT(ColorAt(0, 55), IsColor(kGreen));
  // Switching the effect off has to bring back the sprite's own white, so the rewritten colours
  // must not stick.
  Get<RedTop>("canvas/a").SetEnabled(false);
  RunFrames();
  EXPECT_THAT(ColorAt(0, 45), IsColor(Color::White()));
}

TEST_F(Painting, GizmoLinesShowForOneFrameAndOnlyInAnEditor) {
  Show(R"({"name": "nothing"})");
  // The line is one unit long and comes out 150 pixels wide, half the height of the window.
  const auto drawLine = [] {
    Gizmos::Line({-0.5F, 0.1F, 0}, {0.5F, 0.1F, 0}, kRed);
    RunFrames();
    return InkBounds().width;
  };
  EXPECT_EQ(drawLine(), 0);
  Application::platform = PlatformKind::LinuxEditor;
  EXPECT_NEAR(drawLine(), 150, 1);
  // Nothing asks for the line in this frame, so it must be gone.
  RunFrames();
  EXPECT_EQ(InkBounds(), Rect());
}

}  // namespace
}  // namespace test

// The two players that show pictures: skeletons and videos.

#include "platform/animation/skeleton.h"
#include "platform/animation/video_player.h"
#include "platform/assets/built_in_resources.h"
#include "platform/scene/scene.h"
#include "tests/support/drawing/drawing_test.h"

namespace engine {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Four frames of 16 x 16: red, green, blue, white.
void AddSheet() {
  AddResource("sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
      <rect width="16" height="16" fill="#f00"/><rect x="16" width="16" height="16" fill="#0f0"/>
      <rect y="16" width="16" height="16" fill="#00f"/>
      <rect x="16" y="16" width="16" height="16" fill="#fff"/></svg>)");
}

// One unit is one pixel, and the figure stands in the middle of the screen.
class Skeletons : public DrawingTest {
 protected:
  void SetUp() override {
    AddSheet();
    AddResource("figure.json", R"({"type": "SkeletonData",
      "atlas": {"picture": "sheet", "columns": 2, "rows": 2},
      "bones": [{"name": "body", "frame": 0},
                {"name": "hand", "parent": "body", "frame": 3, "position": [32, 0]}],
      "animations": [
        {"name": "blink", "duration": 3, "bones": [{"bone": "body", "frames": [0, 1, 2]}],
         "events": [{"time": 1.5, "name": "half"}]},
        {"name": "turn", "bones": [{"bone": "body", "rotation": [[0, 0], [1, 90]]}]}]})");
    AddResource("scenes/Figure.json", R"({"objects": [
      {"position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 64}]},
      {"components": [{"type": "Skeleton", "data": "figure", "animation": "blink"}]}]})");
    Scene::LoadNow("Figure");
    skeleton = Scene::FindComponent<Skeleton>();
  }

  Skeleton* skeleton = nullptr;
};

TEST_F(Skeletons, ALoopShowsItsFramesInTurnAndASinglePlayHoldsTheLast) {
  Skip(0.5);
  for (const Color expected : {kRed, kGreen, kBlue, kRed}) {
    EXPECT_THAT(ScreenColor(64, 64), IsColor(expected));
    Skip(1);
  }
  skeleton->Play(0, "blink", false);
  Skip(3.5);
  EXPECT_THAT(ScreenColor(64, 64), IsColor(kBlue));
}

TEST_F(Skeletons, TracksCombineAndChildrenFollowTheirParentInTheSkeletonsColour) {
  skeleton->Play(1, "turn", false);
  skeleton->color = {50, 0.5, 0, 1};
  Skip(1.5);
  EXPECT_THAT(ScreenColor(64, 64), IsColor({0, 0.5, 0, 1}));
  EXPECT_THAT(ScreenColor(64, 96), IsColor({1, 0.5, 0, 1}));
  EXPECT_THAT(ScreenColor(96, 64), IsColor(Color::Black()));
  skeleton->ClearTrack(1);
  RunFrames();
  EXPECT_THAT(ScreenColor(96, 64), IsColor({1, 0.5, 0, 1}));
}

TEST_F(Skeletons, EventsAndEndsAreReportedUntilAHandlerPlaysSomethingElse) {
  Lines heard;
  skeleton->eventReached.Connect(*skeleton, [&](SkeletonTrackEntry&, const SkeletonEvent& event) {
    heard.push_back(event.name);
  });
  skeleton->completed.Connect(
      *skeleton, [&](SkeletonTrackEntry& entry) { heard.push_back(entry.animation() + " ended"); });
  skeleton->Current(0)->completed.Connect(
      *skeleton, [&](SkeletonTrackEntry&) { skeleton->Play(0, "turn", false); });
  for (int i = 0; i < 3; ++i) Skip(7);
  EXPECT_EQ(heard, (Lines{"half", "blink ended", "turn ended"}));
  EXPECT_TRUE(Contains(ErrorOf([&] { skeleton->Play(0, "fly", true); }), "no animation \"fly\""));
}

TEST(SkeletonData, AWrongBoneOrFrameFailsTheLoad) {
  AddSheet();
  const std::pair<std::string, const char*> cases[] = {
      {R"("bones": [{"name": "a", "frame": 1}])", "no frame 1"},
      {R"("bones": [{"name": "a", "parent": "a"}])", "does not come after its parent"},
      {R"("animations": [{"name": "x", "bones": [{"bone": "b"}]}])", "\"x\": there is no bone"}};
  for (const auto& [fields, message] : cases) {
    AddResource("bad.json",
                R"({"type": "SkeletonData", "atlas": {"picture": "sheet"}, )" + fields + "}");
    const std::string error = ErrorOf([] { BuiltIn().Require<SkeletonData>("bad"); });
    EXPECT_TRUE(Contains(error, "bad.json"));
    EXPECT_TRUE(Contains(error, message));
  }
}

TEST(VideoPlayer, PlaysItsFramesIntoOneTextureAndReportsTheEnd) {
  AddSheet();
  AddResource("film.json", R"({"type": "Video", "pictures": ["sheet", "sheet"],
                               "columns": 2, "rows": 2, "framesPerSecond": 2})");
  auto& player = SceneObject::Create("screen").AddComponent<VideoPlayer>();
  EXPECT_TRUE(Contains(ErrorOf([&] { player.Play(); }), "no frames"));
  EXPECT_EQ(player.texture(), nullptr);

  int ends = 0;
  player.completed.Connect(player, [&](VideoPlayer&) { ++ends; });
  player.video = BuiltIn().Require<Video>("film");
  player.Play();
  const auto texture = player.texture();
  EXPECT_EQ(texture->size(), Vec2(16));
  for (const Color expected : {kRed, kGreen, kBlue, Color::White()}) {
    EXPECT_EQ(texture->GetPixel(8, 8), expected);
    Skip(0.5);
  }
  player.Pause();
  Skip(9);
  EXPECT_EQ(texture->GetPixel(8, 8), kRed);
  player.Play();
  RunFor(3);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(texture->GetPixel(8, 8), Color::White());

  player.Play();
  player.loop = true;
  Skip(4.5);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(texture->GetPixel(8, 8), kGreen);
}

}  // namespace
}  // namespace engine

// What the masks hold, and how long their textures live.

#include <fmt/format.h>

#include "platform/assets/built_in_resources.h"
#include "platform/gfx/target_pool.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/scene/scene.h"
#include "platform/system/window.h"
#include "rendering/masks/custom_area.h"
#include "rendering/reflections/plane_reflection.h"
#include "tests/support/features/feature_test.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using Masks = FeatureTest;

// Draws squares, reads the published mask textures back and checks which squares left bright
// pixels, then how these textures are resized, kept and freed. Marks does the reading: it projects
// world positions through the scene's camera and returns a string such as "X...", which the tests
// compare. It reads what the last frame published, so Frame has to run between a change and Marks.
// The tests on lifetimes use weak pointers and the number of living GL objects instead.
constexpr int kLayer = 11;  // "Outline"

// Whether the published mask is bright at each world position, as in "X..X"; by default at x -3,
// 0, 3 and 6 on the x axis.
std::string Marks(PropertyId global,
                  std::initializer_list<Vec2> positions = {{-3, 0}, {0, 0}, {3, 0}, {6, 0}}) {
  // The cast gives null when the global holds no texture or one that is not a render texture, such
  // as a plain fallback; both count as not published.
  const auto mask =
      std::dynamic_pointer_cast<RenderTexture>(ShaderGlobals::Get(global).AsTexture());
  if (!mask) return "not published";
  const Image image = mask->Read();
  const Camera& camera = *Scene::FindComponent<Camera>();
  std::string marks;
  for (const Vec2 position : positions) {
    // Masks are often smaller than the screen, so the screen position is first made a fraction of
    // the camera's size. The middle of a 1079 wide screen, 539.5, becomes 0.5 and then pixel 269
    // of a 539 wide mask.
    const Vec2 at =
        Vec2(camera.WorldToScreen(Vec3(position, 5))) / camera.pixelSize() * mask->size();
    marks += image.At(FloorToInt(at.x), FloorToInt(at.y)).r > 127 ? 'X' : '.';
  }
  return marks;
}

// The doubled braces are literal ones for fmt. The camera and the tag are fixed, so a stage using
// this needs the camera "Map" and squares tagged "Area".
std::string AreaFeature(std::string_view global, int layer) {
  return fmt::format(R"({{"type": "CustomAreaRenderFeature", "customAreaConfiguration": {{
      "renderCameraNameList": ["Map"], "shaderTags": ["Area"], "rtName": "{}", "layerMask": [{}]}}}})",
                     global, layer);
}

TEST_F(Masks, HoldExactlyTheObjectsOfTheirTagAndLayer) {
  // A feature that filters by tag and layer marks "X...", one that filters by tag alone "XX..",
  // and HairBuffer ".X.." as its layer is 0. In the GameMaskVolume row the stage mask of -1 has
  // all bits set and so includes layer 0, but the square there is also an occluder and must come
  // out dark.
  const struct {
    Stage stage;
    const char* tag;
    const char* global;
    const char* marks;
  } cases[] = {
      {{R"({"type": "Outline2dMaskRenderFeature"})", "", "obj_mapCamera"},
       "Outline2dMask",
       "_Outline2dMask",
       "X..."},
      {{R"({"type": "BloomAreaRenderFeature", "camNameList": ["CombatCamera"]})"},
       "BloomArea",
       "_BloomAreaMask",
       "XX.."},
      {{R"({"type": "CustomIceRenderFeature"})", "", "Map"}, "CustomIce", "_CustomIceMask", "XX.."},
      {{R"({"type": "CustomMaskRenderFeature"})", "", "Map"},
       "RoleGhost",
       "_RoleGhostMask",
       "XX.."},
      {{R"({"type": "HairRenderFeature", "_faceLayer": [11], "_hairLayer": [0]})"},
       "FaceBuffer",
       "_HairMask",
       "X..."},
      {{R"({"type": "HairRenderFeature", "_faceLayer": [11], "_hairLayer": [0]})"},
       "HairBuffer",
       "_HairMask",
       ".X.."},
      {{AreaFeature("_Area", kLayer), "", "Map"}, "Area", "_Area", "X..."},
      {{R"({"type": "ToneMappingRenderFeature"})",
        R"({"type": "ToneMappingVolume", "Enable": true, "Mask": [11]})"},
       "AlphaBuffer",
       "_ToneMappingMask",
       "X..."},
      {{R"({"type": "CombatToneMappingRenderFeature"})",
        R"({"type": "CombatToneMappingVolume", "Enable": true, "Mask": [11]})"},
       "CombatAlphaBuffer",
       "_CombatRoleMask",
       "X..."},
      {{R"({"type": "FullScreenMaskRenderFeature", "cameraNames": ["CombatCamera"],
            "maskMat": {"shader": "Masks/StageMask"}})",
        R"({"type": "GameMaskVolume", "Enable": true, "GameStageLayerMask": -1,
            "OcclusionLayerMask": [0]})"},
       "Lit",
       "_MaskRT",
       "X..."},
      {{R"({"type": "DepthNormalsFeature"})", R"({"type": "SSRVolume", "Active": true})"},
       "OnlyNormals",
       "_CustomCameraNormalsTexture",
       "XX.."},
      {{R"({"type": "PlaneReflectionRenderFeature", "Mask": [11]})",
        R"({"type": "PlaneReflectionVolume", "Enable": true})"},
       "Reflection",
       "_PlaneReflectionTexture",
       "X..."},
      {{R"({"type": "ZoomVolumetricLightRenderFeature", "CameraName": "CombatCamera",
            "mat": {"shader": "Plain"}})",
        R"({"type": "ZoomVolumetricLightVolume", "Enable": true, "layerMask": [11]})"},
       "Lit",
       "_ZoomVolumetricLightMask",
       "X..."}};
  for (const auto& [stage, tag, global, marks] : cases) {
    Stage filled = stage;
    // The tagged square at -3 is on kLayer and the one at 0 on layer 0. The one at 3 has the right
    // layer but a wrong tag, and 6 stays empty, so each mark stands for one way to fail.
    filled.objects = Square({tag}, kLayer, -3) + "," + Square({tag}, 0, 0) + "," +
                     Square({"Unrelated"}, kLayer, 3);
    Load(filled);
    Frame();
    EXPECT_EQ(Marks(global), marks) << global << " " << tag;
  }
}

TEST_F(Masks, TwoAreasOfOneCameraKeepTheirOwnTargetsAndFollowTheirRecords) {
  Load({AreaFeature("_First", 1) + "," + AreaFeature("_Second", 2), "", "Map",
        Square({"Area"}, 1, -3) + "," + Square({"Area"}, 2, 3)});
  Frame();
  EXPECT_EQ(Marks("_First"), "X...");
  EXPECT_EQ(Marks("_Second"), "..X.");

  // This changes the first of the two features, which now also sees the square on layer 2 at x 3.
  // The new mask counts in the next frame without creating the feature again.
  feature<CustomAreaRenderFeature>().customAreaConfiguration.layerMask = LayerMask::All();
  Frame();
  EXPECT_EQ(Marks("_First"), "X.X.");
  EXPECT_EQ(Marks("_Second"), "..X.");

  // The second area now gets the first one's texture, and must not show under both names.
  feature<CustomAreaRenderFeature>().active = false;
  Frame();
  EXPECT_EQ(Marks("_First"), "not published");
  EXPECT_EQ(Marks("_Second"), "..X.");
}

TEST_F(Masks, ThePlaneReflectionTakesANewRatioAtOnceButNewLayersOnlyWhenCreatedAgain) {
  Load({.features = R"({"type": "PlaneReflectionRenderFeature"})",
        .volumes = R"({"type": "PlaneReflectionVolume", "Enable": true})",
        .objects = Square({"Reflection"}, 1)});
  Frame();
  auto& reflection = feature<PlaneReflectionRenderFeature>();
  // 1079 and 719 times 0.25 are 269.75 and 179.75, cut to 269x179. The layers set next are ignored
  // by the existing pass, so the square on layer 1 stays dark until Recreate.
  reflection.ratio = 0.25F;
  reflection.Mask.SetValue(LayerMask::Of(1));
  EXPECT_THAT(Frame(), Contains(HasSubstr("269x179")));
  EXPECT_EQ(Marks("_PlaneReflectionTexture"), "....");
  reflection.Recreate();
  Frame();
  EXPECT_EQ(Marks("_PlaneReflectionTexture"), ".X..");
}

TEST_F(Masks, TheBloomKeywordFollowsTheCamera) {
  // The listed camera comes first, so a keyword that stayed on after it would be caught with the
  // other camera.
  for (const std::string camera : {"Listed", "Other"}) {
    Load({R"({"type": "BloomAreaRenderFeature", "camNameList": ["Listed"]})", "", camera});
    Frame();
    EXPECT_EQ(ShaderGlobals::HasKeyword("USE_BLOOMAREA"), camera == "Listed");
  }
}

TEST_F(Masks, TheFullScreenMaskReportsItsMissingMaterialInEveryFrame) {
  Load({R"({"type": "FullScreenMaskRenderFeature", "cameraNames": ["CombatCamera"]})",
        R"({"type": "GameMaskVolume", "Enable": true})"});
  test::RunFrames(2);
  EXPECT_THAT(test::LoggedErrors(), testing::ElementsAre("材质丢失", "材质丢失"));
  test::ClearLog();
}

// The open road, then the foot of the first house and the roof and the foot of the second, where
// they stand on the road.
TEST_F(Masks, TheStageSceneHidesTheRoadWhereItsHousesStandOnIt) {
  Scene::LoadNow("effects/full-screen-mask");
  Frame();
  EXPECT_EQ(Marks("_MaskRT", {{0, 1.5}, {-2.2, 1.3}, {1.4, 4.3}, {2.1, 3.2}}), "X...");
}

TEST_F(Masks, PersistentTexturesKeepTheirSizeAndGoWithTheirPass) {
  Load({R"({"type": "GrabScreenRenderFeature"}, {"type": "SSRRenderFeature", "_mat": {}})",
        R"({"type": "SSRVolume", "Active": true})", "UICamera"});
  Frame();
  // The target taken from the pool follows the window to a quarter of 200x100, but the grabbed
  // texture keeps its quarter of the first size, 1079x719.
  Window::SetSize(200, 100);
  EXPECT_THAT(Frame(), Contains(HasSubstr("take GrabScreenHandle 50x25")));
  // Weak pointers, so that the test itself does not keep the textures alive. They expire only if
  // neither the pass nor the shader globals hold on to them after Recreate.
  const std::weak_ptr grabbed = ShaderGlobals::Get("_GrabScreenTex").AsTexture();
  const std::weak_ptr reflected = ShaderGlobals::Get("_SSRTexture").AsTexture();
  EXPECT_EQ(grabbed.lock()->size(), Vec2(269, 179));
  EXPECT_EQ(reflected.lock()->size(), Vec2(1079, 719));

  rendererData->Recreate();
  EXPECT_TRUE(grabbed.expired() && reflected.expired());
}

TEST_F(Masks, ResizingAndCreatingTheGamesFeaturesAgainLeavesTheGlObjectsFlat) {
  test::AddResource("scenes/Everything.json", R"({"extends": "effects/grab-screen", "objects": [
    {"name": "CombatCamera", "components": [{"type": "Camera", "postProcessing": true}]},
    {"name": "Effects", "components": [{"type": "Volume", "profile": {"components": [
      {"type": "SSRVolume", "Active": true}, {"type": "ProjShadowVolume", "Enable": true},
      {"type": "PlaneReflectionVolume", "Enable": true}, {"type": "GameMaskVolume", "Enable": true},
      {"type": "ToneMappingVolume", "Enable": true}, {"type": "CombatToneMappingVolume", "Enable": true},
      {"type": "AdditionalVolumetricLightVolume", "Enable": true},
      {"type": "MeshVolumetricLightVolume", "Enable": true},
      {"type": "ZoomVolumetricLightVolume", "Enable": true}]}}]}]})");
  Scene::LoadNow("Everything");
  RendererData& game = *RenderPipeline::asset()->rendererData;
  for (const auto& feature : game.features) feature->active = true;
  // Brings everything to the same state before counting: a small window, new passes, and enough
  // frames for the pool to drop its idle targets. Without the wait, targets left over from the
  // last size would count as leaks.
  const auto settle = [&] {
    Window::SetSize(32, 24);
    game.Recreate();
    test::RunFrames(TargetPool::kIdleFrames + 2);
    return Device::stats().glObjectsAlive;
  };

  const std::int64_t before = settle();
  for (int round = 0; round < 100; ++round) {
    // The width differs in every round, from 33 to 132, so targets of the round before do not fit.
    // A single object lost per round would make the final count 100 too high.
    Window::SetSize(33 + round, 25 + round % 7);
    game.Recreate();
    Frame();
  }
  EXPECT_EQ(settle(), before);
}

TEST_F(Masks, ASceneLeavesTheGamesFeaturesAsItFoundThem) {
  // This asset is shared by the scenes, so what one scene switches on or adds to it must be undone
  // when the next one loads, or it would carry over.
  const auto game = BuiltIn().Require<RendererData>("rendering/game_renderer");
  const std::size_t count = game->features.size();
  Scene::LoadNow("effects/bloom-area");
  EXPECT_TRUE(game->Find("BloomAreaRenderFeature")->active);
  EXPECT_EQ(game->features.size(), count + 1);
  Scene::LoadNow("effects/plain-map");
  EXPECT_FALSE(game->Find("BloomAreaRenderFeature")->active);
  EXPECT_EQ(game->features.size(), count);
}

}  // namespace

// What the table of recordings cannot say: order, timing, and the scripts that drive the effects.

#include "platform/animation/timeline_director.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/scene/scene.h"
#include "rendering/grading/volume_track.h"
#include "rendering/host_view.h"
#include "rendering/post/custom_screen_effect.h"
#include "rendering/post/final_post_volumes.h"
#include "rendering/weather/fog.h"
#include "rendering/weather/global_volume_anim.h"
#include "tests/support/features/feature_test.h"
#include "tests/support/inline_scene.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

using Effects = FeatureTest;

// Four effects share event 600, so their order among themselves is up to the feature. The
// underwater effect is listed last but has the earlier event 550.
constexpr const char* kPostChain = R"({"type": "FinalPostRenderFeature",
    "scanEffectProperties": {"mat": {"shader": "Plain"}, "renderPassEvent": 600},
    "retroFilterProperties": {"mat": {"shader": "Plain"}, "renderPassEvent": 600},
    "mapDofProperties": {"mat": {"shader": "Plain"}, "renderPassEvent": 600},
    "stageEffectProperties": {"mat": {"shader": "Plain"}, "renderPassEvent": 600},
    "underWaterProperties": {"mat": {"shader": "Plain"}, "renderPassEvent": 550}})";

// Passes find this host for as long as the object lives, so a test controls its presence by scope.
// The two coordinates differ from each other and from the 0.5 used without a host, so a swap or a
// fallback is noticed.
struct Host : HostView {
  Host() { ServeRenderPasses(); }
  Vec2 playerPosition() const override { return {0.25F, 0.75F}; }
  Vec2 uiRootScale() const override { return Vec2(1); }
};

TEST_F(Effects, ThePostChainRunsByEventAndThenInItsOwnOrder) {
  Load(
      {kPostChain,
       R"({"type": "UnderWaterVolume", "Enable": true}, {"type": "StageEffectVolume", "enable": true},
           {"type": "MapDofVolume", "Enable": true}, {"type": "RetroFilterVolume", "Enable": true})",
       "obj_mapCamera"});
  // The volumes are listed in another order than the passes run in. Scan appears without a volume
  // in the list because its volume is active by default.
  EXPECT_THAT(Frame(), ElementsAre(StartsWith("UnderWater"), StartsWith("Scan"),
                                   StartsWith("Retro"), StartsWith("MapDof"), StartsWith("Stage")));
}

TEST_F(Effects, DepthOfFieldLimitsItsIterationsAndItsReduction) {
  Load(
      {kPostChain,
       R"({"type": "MapDofVolume", "Enable": true, "Iterations": 25, "BlurSpeed": 2, "DownSampe": -4})",
       "obj_mapCamera"});
  // A negative reduction is limited to none, so the blur works at the full 1079x719.
  EXPECT_THAT(Frame().back(), HasSubstr("take destination1 1079x719"));
  const std::vector<float> sizes = BlitFloats("_BlurSize");
  // Ten iterations, the limit for the 25 asked for, make two blits each, and the final blit onto
  // the camera is the 21st.
  ASSERT_EQ(sizes.size(), 21U);
  // Both blits of an iteration share a size, which grows by BlurSpeed: 1, 1, 3, 3, up to 19, 19.
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(sizes[i], static_cast<float>(i - i % 2 + 1));

  // With no iterations the reduced copy goes straight to the camera, with no second target in
  // between.
  VolumeStack::Get<MapDofVolume>()->Iterations = IntParameter(0);
  EXPECT_THAT(Frame().back(),
              HasSubstr("blit camera -> destination0; blit destination0 -> camera"));
}

TEST_F(Effects, TheStageCircleFollowsThePlayerWhileThereIsAHostInPlayMode) {
  Load({kPostChain, R"({"type": "StageEffectVolume", "enable": true})", "MapCam"});
  // Renders a frame first, so each call sees the present host and play mode.
  const auto centre = [this] {
    Frame();
    return Vec2(BlitValues("_Center").at(0).AsVector());
  };
  {
    const Host host;
    EXPECT_EQ(centre(), Vec2(0.25F, 0.75F));
    RenderPipeline::playMode = false;
    EXPECT_EQ(centre(), Vec2(0.5F));
    // Restored before the host goes out of scope, so that the last check fails over to the middle
    // for lack of a host alone.
    RenderPipeline::playMode = true;
  }
  EXPECT_EQ(centre(), Vec2(0.5F));
}

TEST_F(Effects, EventsAreFixedWhenAFeatureIsCreatedAndTheRestIsReadLive) {
  Load(
      {R"({"type": "CustomScreenEffectRenderFeature", "blitMat": {"shader": "Plain"}, "targetCameraNames": ["CombatCamera"]},
           {"type": "SceneFogRenderFeature", "mat": {"shader": "Plain"}, "evt": 900},
           {"type": "GalaxyRenderFeature", "GalaxyMat": {"shader": "Plain"}})",
       R"({"type": "SceneFogVolume", "Enable": true, "renderPassEvent": 451}, {"type": "GalaxyVolume", "Enable": true})"});
  // The custom effect is loaded without being enabled and records nothing yet. The fog's 451
  // places it behind the galaxy.
  EXPECT_THAT(Frame(), ElementsAre(StartsWith("Galaxy"), StartsWith("SceneFog")));

  // Name, filter and format take effect in the next frame, but the new event does not: the pass
  // stays last although it now asks for BeforeRendering.
  feature<CustomScreenEffectRenderFeature>().screenEffectConfiguration = {
      true, "Mine", RenderPassEvent::BeforeRendering, Filter::Point, Format::R8};
  VolumeStack::Get<SceneFogVolume>()->renderPassEvent =
      RenderPassEventParameter(RenderPassEvent{449});
  EXPECT_THAT(Frame(), ElementsAre(StartsWith("Galaxy"), StartsWith("SceneFog"),
                                   StartsWith("Mine: take MineRT 1079x719 R8 point")));
  // Creating the features again reads the events anew. The fog now precedes the galaxy, which
  // shows that the volume's 449 counts and not the feature's evt of 900.
  rendererData->Recreate();
  EXPECT_THAT(Frame(),
              ElementsAre(StartsWith("Mine"), StartsWith("SceneFog"), StartsWith("Galaxy")));
}

TEST_F(Effects, ZoomBlurNeedsPostProcessingAndReportsAMissingMaterial) {
  Load(
      {R"({"type": "ZoomBlurRenderFeature", "mat": {"shader": "Plain"}, "CameraName": ["CombatCamera"]})",
       R"({"type": "ZoomBlur", "Enable": true})"});
  RenderPipeline::SetAsset(std::make_shared<PipelineAsset>());
  // Half of 1079x719, with the fractions dropped, is 539x359.
  RenderPipeline::asset()->renderScale = 0.5F;
  EXPECT_THAT(Frame(), testing::Contains(HasSubstr("take _TempTargetId 539x359")));
  RenderPipeline::SetAsset(nullptr);

  Scene::FindComponent<Camera>()->postProcessing = false;
  EXPECT_THAT(Frame(), IsEmpty());
  // Post-processing is still off, so the report does not depend on the effect being drawn.
  feature<ZoomBlurRenderFeature>().mat = nullptr;
  rendererData->Recreate();
  Frame();
  EXPECT_THAT(test::LoggedErrors(), ElementsAre("Material not created"));
  test::ClearLog();
}

TEST_F(Effects, TheGalaxyIsANightSkyWithoutItsCubeMapToo) {
  Load({R"({"type": "GalaxyRenderFeature", "GalaxyMat": "rendering/materials/galaxy"})",
        R"({"type": "GalaxyVolume", "Enable": true, "_Alpha": 1})"});
  // White behind the sky: if the galaxy drew nothing, the green read below would be 1. _Alpha is
  // set because its default of 0 would let the background through.
  Scene::FindComponent<Camera>()->background = Color::White();
  Frame();
  EXPECT_LT(test::ScreenColor(540, 700).g, 0.5F);
}

TEST(GlobalVolumeAnim, WinsOverProfilesAndOverTheGame) {
  auto& anim = test::LoadWith<GlobalVolumeAnim>(R"({"components": [
      {"type": "GlobalVolumeAnim", "dissolveValue": 3, "rotateY": 4, "FocusPower": 50, "rainEnabled": true},
      {"type": "Volume", "profile": {"components": [{"type": "GalaxyVolume", "_Alpha": 0.5, "_RotateSpeedX": 2}]}}]})");
  const auto galaxy = VolumeStack::Get<GalaxyVolume>();
  galaxy->Enable = BoolParameter(true);
  test::RunFrames();
  // Mixes the profiles in once more after the script has run. The script's alpha of 1 must still
  // beat the profile's 0.5, and the galaxy must stay off although it was enabled just above.
  VolumeStack::Blend(LayerMask::All());
  EXPECT_FALSE(galaxy->IsActive());
  EXPECT_TRUE(VolumeStack::Get<RainScreenVolume>()->IsActive());
  // 3 is limited to 1 and the focus power of 50 to 10. _RotateSpeedX keeps the profile's 2, so the
  // script replaces single values and not the whole volume.
  EXPECT_THAT((std::vector{*galaxy->_dissolveIntensity, *galaxy->_RotateSpeedY, *galaxy->_Alpha,
                           *galaxy->_RotateSpeedX, *VolumeStack::Get<ZoomBlur>()->focusPower}),
              ElementsAre(1, 4, 1, 2, 10));

  anim.rainScreenMat = std::make_shared<Material>();
  anim.rainSpeed = 3;
  anim.rainEnabled = false;
  test::RunFrames();
  EXPECT_EQ(anim.rainScreenMat->Get("_T").AsFloat(), 3);
  EXPECT_FALSE(VolumeStack::Get<RainScreenVolume>()->IsActive());
}

// Returns a copy, so that a reading can be compared with a later one while the rain goes on.
std::vector<float> Cells(const Rain& rain, const char* array) {
  const auto cells = rain.mat->Get(array).AsFloats();
  return {cells.begin(), cells.end()};
}

TEST(Rain, CellsSplashInTheFirstQuarterOfTheSine) {
  auto& rain = test::LoadWith<Rain>(
      R"({"components": [{"type": "Rain", "mat": {}, "cellNum": 3, "tilePosOffset": -1}]})");
  // sin(4 / 60) * 15 is 0.9993, just too little for the first splash frame.
  test::RunFrames(4);
  EXPECT_EQ(Cells(rain, "_AlphaArr"), std::vector<float>(9, 0));
  // sin(5 / 60) * 15 is the first to reach 1, and the cells respawn with a life of 30 or 45.
  test::RunFrames(2);
  EXPECT_THAT(Cells(rain, "_TileArr"), Each(1));
  EXPECT_THAT(Cells(rain, "_AlphaArr"), Each(1));
  test::RunFrames(13);
  // The cells have split into two groups, one for each of the two lives they can draw.
  EXPECT_THAT(Cells(rain, "_TileArr"), Each(testing::AnyOf(8, 13)));
  // Both have passed the splash's last frame.
  test::RunFrames(15);
  EXPECT_THAT(Cells(rain, "_AlphaArr"), Each(0));
  test::RunFor(4);
  // The sine is in its negative half for these cells, where nothing is shown.
  EXPECT_THAT(Cells(rain, "_TileArr"), Each(testing::Lt(0)));

  const std::vector<float> frozen = Cells(rain, "_TileArr");
  // A baseTile of 0 stops the update, and the material keeps the last values it was given.
  rain.baseTile = 0;
  test::RunFor(1);
  EXPECT_EQ(Cells(rain, "_TileArr"), frozen);
}

TEST(Rain, NothingShowsAtTheHighestThresholdOrWithoutAMaterial) {
  // The second Rain has no material and serves the check of the log at the end.
  auto& rain = test::LoadWith<Rain>(R"({"components": [
      {"type": "Rain", "mat": {}, "tileOffset": 20, "tilePosOffset": 1}, {"type": "Rain"}]})");
  for (int frame = 0; frame < 400; ++frame) {
    test::RunFrames();
    // ASSERT ends the test at the first frame that fails; EXPECT could report the same fault 400
    // times.
    ASSERT_EQ(Cells(rain, "_AlphaArr"), std::vector<float>(100, 0));
  }
  EXPECT_THAT(test::LoggedErrors(), IsEmpty());
}

class VolumeTrack : public testing::Test {
 protected:
  // Puts a volume and a director on one object. The texts are pasted into the JSON as they are, so
  // laterClips has to begin with a comma. The first clip fades towards 0.8 and has a table of its
  // own.
  void Load(int layer, std::string_view overrides, std::string_view laterClips = "") {
    director = test::LoadWith<TimelineDirector>(fmt::format(
        R"({{"layer": {}, "components": [{{"type": "Volume", "profile": {{"components": [{}]}}}},
            {{"type": "TimelineDirector", "timeline": {{"tracks": [{{"type": "VolumeTrackAsset", "clips": [
              {{"type": "VolumeClip", "endValue": 0.8, "texture": {{"name": "clip's"}}}}{}]}}]}}}}]}})",
        layer, overrides, laterClips));
  }

  // Null while the profile has no ColorLookup. The track adds one when it finds its volume, so
  // most tests may dereference this without loading one.
  static std::shared_ptr<ColorLookup> lookup() {
    return Scene::FindComponent<Volume>()->profile->Find<ColorLookup>();
  }

  Handle<TimelineDirector> director;
};

TEST_F(VolumeTrack, EachRunFadesItsTableInAndLeavesTheOverrideEmpty) {
  Load(9, "");
  for (int run = 0; run < 2; ++run) {
    // The counts below are for one run, so the log must not carry over from the run before.
    test::ClearLog();
    test::RunFrames(30);
    VolumeStack::Blend(LayerMask::All());
    const auto blended = VolumeStack::Get<ColorLookup>();
    ASSERT_TRUE(blended->IsActive());
    EXPECT_EQ((*blended->texture)->name, "clip's");
    // Half way through a clip of one second, 0.8 has come to 0.4. One frame changes it by 0.8 / 60
    // = 0.013, which the tolerance covers.
    EXPECT_NEAR(*blended->contribution, 0.4, 0.02);
    EXPECT_EQ(test::CountLogged("VolumeBehaviour OnPlay True"), 1);
    EXPECT_EQ(test::CountLogged("VolumeBehaviour OnPrepare"), 60);

    // Goes past the end of the clip. The override must be left empty, or the second run would take
    // the old table for one that belongs to the profile.
    test::RunFor(1);
    EXPECT_FALSE(lookup()->active);
    EXPECT_FALSE(*lookup()->texture);
    EXPECT_EQ(*lookup()->contribution, 0);
    director->Play();
  }
}

TEST_F(VolumeTrack, ALaterClipOfTheSameRunShowsItsOwnTableIfItHasOne) {
  Load(9, "", R"(, {"type": "VolumeClip", "start": 1, "texture": {"name": "second's"}},
                   {"type": "VolumeClip", "start": 2})");
  test::RunFor(0.5);
  // Looks at the middle of the three clips, at 0.5, 1.5 and 2.5 seconds. The third has no table,
  // so the second's stays.
  for (const char* table : {"clip's", "second's", "second's"}) {
    ASSERT_TRUE(*lookup()->texture);
    EXPECT_EQ((*lookup()->texture)->name, table);
    test::RunFor(1);
  }
}

TEST_F(VolumeTrack, AProfileKeepsATableOfItsOwn) {
  Load(9, R"({"type": "ColorLookup", "texture": {"type": "Texture2D", "name": "own"}})");
  test::RunFrames(30);
  // The profile's table is kept, but the clip still fades its contribution.
  EXPECT_EQ((*lookup()->texture)->name, "own");
  EXPECT_NEAR(*lookup()->contribution, 0.4, 0.02);
}

TEST_F(VolumeTrack, AClipWithoutDurationGivesItsEndValue) {
  Load(9, "");
  Timeline::VolumeBehaviour behaviour;
  behaviour.EndValue = 0.7F;
  // A playable without a duration: progress cannot be time divided by duration here, so the end
  // value has to come out directly. OnPlay goes first, since that is where the behaviour looks for
  // its volume.
  Playable instant;
  behaviour.OnPlay(instant);
  behaviour.OnProcessFrame(instant, 0);
  EXPECT_EQ(*lookup()->contribution, 0.7F);
}

TEST_F(VolumeTrack, DoesNothingWithoutAVolumeOnLayerNine) {
  Load(8, "");
  test::RunFor(2);
  // The volume on layer 8 exists, but its profile was left alone.
  EXPECT_FALSE(lookup());
  EXPECT_EQ(test::CountLogged("VolumeBehaviour OnPlay False"), 1);
  EXPECT_THAT(test::LoggedErrors(), IsEmpty());
}

}  // namespace

/*
 * Checks the 2D map lights from the light component to the finished light texture. The fixture
 * loads the feature, its volume, the map's manager and a small window; tests then add lights,
 * change settings live, and render with Frame, which returns the recorded passes as text. What the
 * passes pass on is read from the material, for the packed lights and sizes, and from the shader
 * globals, for the texture, the intensity and the history. The last tests load a light without the
 * feature and follow its fades and its registration over time.
 */
#include "platform/base/application.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/scene/scene.h"
#include "platform/system/window.h"
#include "rendering/host_view.h"
#include "rendering/lights/custom_2d_light.h"
#include "rendering/lights/map_add_lights.h"
#include "tests/support/features/feature_test.h"
#include "tests/support/inline_scene.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The camera shows the world from (-10, -5) to (10, 5).
class MapLights : public FeatureTest {
 protected:
  MapLights() {
    // Odd sizes make rounding visible: at the default scale of one half, 802x401 becomes 401x200.
    // Set before Load, so the scene is loaded with this size in place.
    Window::SetSize(802, 401);
    Load(
        {R"({"type": "MapAddLightsRenderFeature", "camNameList": ["MapCam"], "mat": {"shader": "Plain"},
              "blurMat": {"shader": "Plain"}, "blueNoise": "rendering/art/dither"})",
         R"({"type": "MapAddLightsVolume", "Enable": true, "LightingIntensity": 0.4, "D2NIntensity": 0.3})",
         "MapCam",
         R"({"components": [{"type": "MapLightsManager", "mapSizeX": 30, "mapSizeY": 40}]})"});
  }

  // The scale of the numbers matters to the culling test: a range of 10 reaches one world unit.
  static Custom2DLight& AddLight(Vec2 position, float range = 10) {
    auto& light = SceneObject::Create("Light").AddComponent<Custom2DLight>();
    light.transform().SetPosition({position, 0});
    light.range = range;
    return light;
  }

  // Returns the live setting, so a change made through it counts from the next Frame.
  MapAddLightsSetting& setting() const { return feature<MapAddLightsRenderFeature>().setting; }
  const Material& material() const { return *feature<MapAddLightsRenderFeature>().mat; }
};

TEST_F(MapLights, TheTextureIsHeldUntilTheCleanUpAndBlurredOnlyForShadows) {
  setting().blurSampleCount = 3;
  Custom2DLight& light = AddLight({0, 0});
  // Without a shadow there is no blur, even with three levels set. The published texture is not
  // released in the pass that draws it, because later passes still sample it; the clean-up does
  // that.
  EXPECT_THAT(
      Frame(),
      ElementsAre(
          "Configure: take MapLightsHandle 401x200 Default bilinear; target MapLightsHandle",
          "MapAddLightsRenderPass: global _HIS_MATRIX_VP = matrix; "
          "take MapAddLightsTempRT 401x200 DefaultHdr bilinear; "
          "blit camera -> MapAddLightsTempRT with Plain; "
          "publish _Custom2dLightTexture = MapAddLightsTempRT",
          "Clean up: release MapAddLightsTempRT; release MapLightsHandle"));

  light.useShadow = true;
  const std::vector<std::string> blurred = Frame();
  // Three levels halve the size twice, 401x200, 200x100, 100x50, and climb back through levels 1
  // and 0. Now the blurred result is the published texture, so it alone outlives the pass, and the
  // unblurred one is released at once.
  EXPECT_THAT(blurred.at(1),
              testing::EndsWith("take LightsBlurResultRT 401x200 DefaultHdr bilinear; blit "
                                "MapAddLightsTempRT -> LightsBlurResultRT; "
                                "take DualBlurResultRT 401x200 DefaultHdr bilinear; "
                                "take _DownSampleRTId0 401x200 DefaultHdr bilinear; take "
                                "_UpSampleRTId0 401x200 DefaultHdr bilinear; "
                                "blit LightsBlurResultRT -> _DownSampleRTId0 with Plain pass 0; "
                                "take _DownSampleRTId1 200x100 DefaultHdr bilinear; take "
                                "_UpSampleRTId1 200x100 DefaultHdr bilinear; "
                                "blit _DownSampleRTId0 -> _DownSampleRTId1 with Plain pass 0; "
                                "take _DownSampleRTId2 100x50 DefaultHdr bilinear; take "
                                "_UpSampleRTId2 100x50 DefaultHdr bilinear; "
                                "blit _DownSampleRTId1 -> _DownSampleRTId2 with Plain pass 0; "
                                "blit _DownSampleRTId2 -> _UpSampleRTId1 with Plain pass 1; "
                                "blit _UpSampleRTId1 -> _UpSampleRTId0 with Plain pass 1; "
                                "blit _UpSampleRTId0 -> DualBlurResultRT with Plain pass 0; "
                                "publish _Custom2dLightTexture = DualBlurResultRT; "
                                "release _DownSampleRTId0; release _UpSampleRTId0; release "
                                "_DownSampleRTId1; release _UpSampleRTId1; "
                                "release _DownSampleRTId2; release _UpSampleRTId2; release "
                                "LightsBlurResultRT; release MapAddLightsTempRT"));
  EXPECT_EQ(blurred.at(2), "Clean up: release DualBlurResultRT; release MapLightsHandle");

  // The light still casts a shadow, but a single level is too few for a blur.
  setting().blurSampleCount = 1;
  EXPECT_THAT(Frame().at(1), testing::Not(HasSubstr("Blur")));
}

TEST_F(MapLights, TheGlobalsSayWhetherACameraIsLit) {
  // A lit camera has the volume's intensity of 0.4 in the global. An unlit one must have it reset
  // to 0 and the keyword cleared, or materials would go on using the light of an earlier camera.
  const auto expectLit = [this](bool lit, const char* when) {
    EXPECT_EQ(!Frame().empty(), lit) << when;
    EXPECT_EQ(ShaderGlobals::Get("_UseCustom2dLighting").AsFloat(), lit ? 0.4F : 0) << when;
    EXPECT_EQ(ShaderGlobals::HasKeyword("USE_LIGHTTYPE_2D_0"), lit) << when;
  };
  // Ends switched on, so the next switch is tested with the others on.
  const auto toggle = [&](const char* what, const std::function<void(bool)>& set) {
    set(false);
    expectLit(false, what);
    set(true);
    expectLit(true, what);
  };
  const auto volume = VolumeStack::Get<MapAddLightsVolume>();
  toggle("setting", [&](bool on) { setting().Enable = on; });
  toggle("volume", [&](bool on) { volume->Enable = BoolParameter(on); });
  toggle("intensity", [&](bool on) { volume->LightingIntensity = {on ? 0.4F : 0, 0, 1}; });
  // The camera's name is compared with its case: "mapcam" is not lit.
  toggle("camera", [](bool on) {
    Scene::FindComponent<Camera>()->object().SetName(on ? "MapCam" : "mapcam");
  });
  EXPECT_EQ(ShaderGlobals::Get("_D2NIntensity").AsFloat(), 0.3F);

  // A feature that is inactive does not run at all, so the keyword keeps the state of the last lit
  // frame.
  feature<RendererFeature>().active = false;
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_TRUE(ShaderGlobals::HasKeyword("USE_LIGHTTYPE_2D_0"));
}

TEST_F(MapLights, TheFirstFiftyLightsThatTouchTheViewArePacked) {
  // The view ends at y = 5 and x = 10. A range of 10 reaches 1 beyond it, so y = 6 is in and 6.01
  // is out. A ScaleX of 2 halves the reach sideways to 0.5, so x = -10.5 is in and 10.6 is out.
  AddLight({0, 6.01F});
  AddLight({0, 6}).useEnvironmentLight = true;
  AddLight({10.6F, 0}).ScaleX = 2;
  AddLight({-10.5F, 0}).ScaleX = 2;
  Frame();
  EXPECT_EQ(material().Get("addLightsCount").AsInt(), 2);
  const auto floats = [this](const char* name) { return material().Get(name).AsFloats(); };
  EXPECT_EQ(material().Get("_AdditionalLightsBufferPos").AsVectors()[1], Vec4(-10.5F, 0, 0, 0));
  // The slot behind the last packed light reads 0.
  EXPECT_THAT(floats("_AdditionalLightsBufferScaleX").first(3), ElementsAre(1, 2, 0));
  EXPECT_THAT(floats("_AdditionalLightsBufferUseEnvironmentLight").first(2), ElementsAre(1, 0));

  // Two lights are packed already, so the light of range i takes place number i. The places run
  // out at 50, and the last one therefore holds range 50.
  for (int i = 3; i <= 60; ++i) AddLight({0, 0}, static_cast<float>(i));
  Frame();
  EXPECT_EQ(material().Get("addLightsCount").AsInt(), 50);
  ASSERT_EQ(floats("_AdditionalLightsBufferRange").size(), 50U);
  EXPECT_EQ(floats("_AdditionalLightsBufferRange").back(), 50);
}

TEST_F(MapLights, TheMaterialLearnsOfTheHostAndOfTheTexture) {
  const struct Host : HostView {
    Host() { ServeRenderPasses(); }
    Vec2 playerPosition() const override { return {0.1F, 0.2F}; }
    // The 7 must not show up anywhere: both map sizes are multiplied by the x scale of 0.5, 30 to
    // 15 and 40 to 20, where the y scale would give 280.
    Vec2 uiRootScale() const override { return {0.5F, 7}; }
  } host;
  Frame();
  // The light texture is 401x200. _Width and _Height are one less, the index of the last texel,
  // and the noise coordinates are a quarter of the size, 100.25 and 50.
  const std::pair<const char*, Vec2> expected[] = {
      {"_PlayerPos", {0.1F, 0.2F}},  {"_MapSizeX", {15, 0}},
      {"_MapSizeY", {20, 0}},        {"_Width", {400, 0}},
      {"_Height", {199, 0}},         {"_BlueNoiseCoords", {100.25F, 50}},
      {"_AttenThresold", {0.3F, 0}}, {"_AttenSmoothness", {0.2F, 0}},
      {"_AttenIntensity", {0.5F, 0}}};
  // Compares the first two components; a single number has 0 as its second.
  for (const auto& [name, value] : expected)
    EXPECT_EQ(Vec2(material().Get(name).AsVector()), value) << name;
}

TEST_F(MapLights, FrameBlockingAlternatesTwoTexturesAndCountsToFour) {
  setting().FrameBlocking = FrameBlock::_2x2;
  Camera& camera = *Scene::FindComponent<Camera>();
  // Zero, as the matrix of the previous frame is before there has been one.
  Mat4 lastView(0);
  std::shared_ptr<Texture> lastDrawn;
  for (const int count : {0, 1, 2, 3, 0}) {
    // Moves the camera in each round, so that the previous matrix can be told from the present
    // one.
    camera.transform().SetPosition(Vec3(count, 1, 0));
    Frame();
    EXPECT_EQ(material().Get("_FrameCount").AsInt(), count);
    EXPECT_TRUE(material().HasKeyword("_2X2") && !material().HasKeyword("_OFF"));
    // exchange hands out the matrix stored in the round before and stores the present one for the
    // next round.
    EXPECT_EQ(ShaderGlobals::Get("_HIS_MATRIX_VP").AsMatrix(),
              std::exchange(lastView, camera.viewProjection()));
    const auto history = ShaderGlobals::Get("_HisLightMap").AsTexture();
    // What was drawn last is now the history, and the new texture must be the other of the two;
    // drawing into the history would overwrite what the shader reads. The first round has nothing
    // to compare with.
    EXPECT_TRUE(!lastDrawn || history == lastDrawn);
    lastDrawn = ShaderGlobals::Get("_Custom2dLightTexture").AsTexture();
    EXPECT_NE(lastDrawn, history);
  }

  // Below the shield width, textures that exist are kept at their size.
  setting().RTScale = 0.1F;
  EXPECT_THAT(Frame().at(1), HasSubstr("blit camera -> texture 401x200"));
  // Drops the kept textures. At a tenth, 802x401 becomes 80x40, and at that width frame blocking
  // is off although the setting still asks for 2x2.
  rendererData->Recreate();
  EXPECT_THAT(Frame().at(1), HasSubstr("take MapAddLightsTempRT 80x40"));
  EXPECT_TRUE(material().HasKeyword("_OFF") && !material().HasKeyword("_2X2"));
}

TEST_F(MapLights, ALightShowsABlueIconInAnEditorOnly) {
  AddLight({0, 0}).transform().SetPosition({0, 0, 5});
  const auto showsBlue = [this] {
    Frame();
    const Image screen = Device::Screenshot();
    // Searches the whole screen for a strong blue with little red, so the icon's exact place does
    // not matter.
    return std::any_of(screen.pixels().begin(), screen.pixels().end(),
                       [](Pixel pixel) { return pixel.b > 200 && pixel.r < 50; });
  };
  EXPECT_FALSE(showsBlue());
  Application::platform = PlatformKind::LinuxEditor;
  EXPECT_TRUE(showsBlue());
}

// The attribute is pasted in as JSON; "{}" leaves its defaults. Red starts at 0.3, a value that no
// fade in the table below stops at.
Custom2DLight& LoadLight(std::string_view attribute) {
  return test::LoadWith<Custom2DLight>(fmt::format(
      R"({{"components": [{{"type": "Custom2DLight", "color": [0.3, 0, 0], "attribute": {}}}]}})",
      attribute));
}

TEST(Custom2DLight, FadesAsItsTimingSays) {
  const struct {
    const char* attribute;
    // After each half second. The default ease has come three quarters of the way by half time.
    std::vector<float> red;
  } cases[] = {
      {R"({})", {0.3F, 0.3F}},
      {R"({"showTime": 1})", {0.75F, 1, 1, 1}},
      {R"({"showTime": 1, "duration": 2, "ease": "Linear"})", {0.75F, 1, 0.75F, 0.5F, 0.25F, 0, 0}},
      {R"({"showTime": 1, "isBreathing": true})", {0.75F, 1, 0.25F, 0, 0.75F, 1, 0.25F}},
  };
  for (const auto& [attribute, reds] : cases) {
    const Custom2DLight& light = LoadLight(attribute);
    for (const float red : reds) {
      test::RunFrames(30);
      EXPECT_NEAR(light.color.r, red, 0.02) << attribute;
    }
  }
}

TEST(Custom2DLight, DisablingEndsTheFadeRestoresTheColourAndUnregisters) {
  Custom2DLight& light = LoadLight(R"({"showTime": 1, "isBreathing": true})");
  Custom2DLightModel& model = Custom2DLightModel::Instance();
  // Stops in the middle of a breath, where red is about 0.25, so a light that merely froze would
  // not pass the check for 0.3.
  test::RunFor(1.5);
  light.SetEnabled(false);
  test::RunFor(1);
  EXPECT_EQ(light.color.r, 0.3F);
  EXPECT_THAT(model.GetLightsData(), IsEmpty());

  // The light is in the list before it is enabled, and enabling must not enter it twice.
  model.lightGos.emplace_back(light);
  light.SetEnabled(true);
  EXPECT_EQ(model.GetLightsData().size(), 1U);

  // Outside play mode the lights are found without the list, which is empty here.
  model.lightGos.clear();
  RenderPipeline::playMode = false;
  EXPECT_EQ(model.GetLightsData().size(), 1U);
}

TEST(Custom2DLight, InAnEditorAnEditStartsTheBreathingEvenWithoutAShowTime) {
  Custom2DLight& light = LoadLight("{}");
  const auto edit = [&] {
    // Writes the field by reflection, as an edit from outside would, and not by assignment in
    // code.
    light.Type().FindField("attribute")->Read(light, Json::Parse(R"({"isBreathing": true})"));
    test::RunFrames(3);
  };
  edit();
  EXPECT_EQ(light.color.r, 0.3F);
  // The same edit had no effect a moment ago, so the platform makes the difference.
  Application::platform = PlatformKind::LinuxEditor;
  edit();
  EXPECT_NE(light.color.r, 0.3F);
}

}  // namespace

// Game code switches and tunes the screen effects, and the pixels follow.

#include "host/main.h"
#include "platform/assets/built_in_resources.h"
#include "platform/pipeline/renderer_feature.h"
#include "platform/scene/scene.h"
#include "tests/support/drawing/drawing_test.h"
#include "tests/support/scripting/script_test.h"

using namespace engine;
using test::IsColor;

namespace {

// The static sepia parameter is one object shared by Age, which hands it to the volume, and
// Rejuvenate, which changes it later. SetOnTheStack writes a value into the parameter already on
// the stack, while Dive replaces the parameter itself; the first test expects only the replacement
// to last.
constexpr const char* kGame = R"(
    static ClampedFloatParameter sepia = new ClampedFloatParameter(1, 0, 1);

    static void SetOnTheStack() { VolumeStack.Get<UnderWaterVolume>().Enable.value = true; }
    static void Dive(bool on) { VolumeStack.Get<UnderWaterVolume>().Enable = new BoolParameter(on); }

    static void Age() {
      var retro = VolumeStack.Get<RetroFilterVolume>();
      retro.Enable = new BoolParameter(true);
      retro._Intensity = sepia;
    }
    static void Rejuvenate() { sepia.value = -5; }

    static void Remember(Main main, bool on) { main.SetScreenEffectConfiguration(on, "MemoryRenderFeature"); }

    static void PaintTheNightRed(SceneObject effects) {
      var lighting = effects.GetComponent<Volume>().profile.Find<MapAddLightsVolume>();
      lighting.AmbientColor.value = new Color(1, 0, 0, 1);
    }
    static void Widen(SceneObject lamp) { lamp.GetComponent<Custom2DLight>().range *= 20; }

    static void AddZoomBlur(RendererData renderer) {
      var zoom = new ZoomBlurRenderFeature();
      zoom.CameraName = new[] { "Mine" };
      zoom.SetField("mat", renderer.Find("ZoomBlurRenderFeature").GetField<Material>("mat"));
      renderer.features = new RendererFeature[] { zoom };
    })";

class ScreenEffectBindings : public test::ScriptTest {
 protected:
  ScreenEffectBindings() {
    test::OpenHeadlessWindow(160, 90);
    Load(kGame);
  }
  // Runs after the test body, so a script error fails the test even when the pixels came out
  // right.
  ~ScreenEffectBindings() override { EXPECT_THAT(test::LoggedErrors(), testing::IsEmpty()); }

  // A patch of grass, some frames later: long enough for a change that does not last to be gone.
  static Color Grass() {
    test::RunFrames(3);
    // The point lies on grass in the 160 by 90 window that the constructor opens; another window
    // size would move it.
    return test::ScreenColor(108, 62);
  }

  // Inactive, so that it does not start the game.
  static Main& AddMain() {
    SceneObject& object = SceneObject::Create("Main");
    // Must come before AddComponent, so that Main never sits on an active object.
    object.SetActive(false);
    Main& main = object.AddComponent<Main>();
    main.rendererData = BuiltIn().Require<RendererData>("rendering/game_renderer");
    return main;
  }
};

// Strict in both steps, so a grey pixel is not sepia, and neither is plain grass, whose green is
// the strongest channel.
bool IsSepia(Color color) { return color.r > color.g && color.g > color.b; }

TEST_F(ScreenEffectBindings, ReplacedParametersSwitchAndTuneEffectsForGood) {
  Scene::LoadNow("effects/plain-map");
  const Color plain = Grass();
  // The premise of the sepia check below: green leads, so an unfiltered picture cannot pass
  // IsSepia.
  ASSERT_GT(plain.g, std::max(plain.r, plain.b));
  Call("SetOnTheStack");
  EXPECT_THAT(Grass(), IsColor(plain));

  Call("Dive", true);
  EXPECT_GT(Grass().b, plain.b + 0.2F);
  Call("Dive", false);
  EXPECT_THAT(Grass(), IsColor(plain));

  Call("Age");
  // The map is loaded again to show that the replaced parameters outlast the scene in which they
  // were set.
  Scene::LoadNow("effects/plain-map");
  EXPECT_TRUE(IsSepia(Grass()));
  // The volume still holds the script's own parameter, so this reaches it without a new Get. The
  // range is 0 to 1, so -5 becomes 0 and the filter has no visible effect although it stays
  // enabled.
  Call("Rejuvenate");
  EXPECT_THAT(Grass(), IsColor(plain));
}

TEST_F(ScreenEffectBindings, MainSwitchesAScreenEffectByName) {
  Scene::LoadNow("effects/plain-map");
  const Color plain = Grass();
  Main& main = AddMain();
  Call("Remember", main, true);
  EXPECT_GT(Grass().r, plain.r + 0.05F);
  Call("Remember", main, false);
  EXPECT_THAT(Grass(), IsColor(plain));
}

TEST_F(ScreenEffectBindings, TheMapLightsFollowTheirProfileAndTheirRange) {
  Scene::LoadNow("effects/lights");
  Scene::Require("Lamp").SetActive(false);
  Call("PaintTheNightRed", Scene::Require("Effects"));
  EXPECT_GT(Grass().r, 0.3F);
  // Red ambient light leaves the grass almost no green, so the green expected after Widen must
  // come from the widened light.
  EXPECT_LT(Grass().g, 0.05F);
  Call("Widen", Scene::Require("Will-o-wisp"));
  EXPECT_GT(Grass().g, 0.15F);
}

TEST_F(ScreenEffectBindings, AFeatureThatTheGameConstructsDraws) {
  Scene::LoadNow("effects/zoom-blur");
  // The script's feature lists the camera name "Mine", so the camera must carry that name before
  // the feature is added.
  Scene::Require("CombatCamera").SetName("Mine");
  const auto picture = [] {
    test::RunFrames();
    const Image image = Device::Screenshot();
    return std::vector(image.pixels().begin(), image.pixels().end());
  };
  const auto sharp = picture();
  // Two pictures of the unchanged scene must be equal, or the difference at the end would prove
  // nothing.
  ASSERT_TRUE(picture() == sharp);
  // The script takes the material from the feature already in the renderer before it replaces the
  // whole feature list; the other way round there would be nothing to take it from.
  Call("AddZoomBlur", BuiltIn().Require<RendererData>("rendering/game_renderer"));
  EXPECT_FALSE(picture() == sharp);
}

}  // namespace

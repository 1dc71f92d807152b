/*
 * Has scripts add and tune render features, then draws frames into a 64 by 40 headless window and
 * reads the shader globals they publish. Texture sizes reveal which ratio a feature really used.
 */
#include "platform/scene/scene.h"
#include "tests/support/drawing/drawing_test.h"
#include "tests/support/scripting/script_test.h"

namespace {

using namespace engine;
using test::ScriptTest;

// Gives a zero size while no texture is published, so absence can be compared like any other size.
Vec2 PublishedSize(PropertyId global) {
  const auto texture = ShaderGlobals::Get(global).AsTexture();
  return texture ? texture->size() : Vec2(0);
}

TEST_F(ScriptTest, TheGameAddsAnIceFeatureOfItsOwn) {
  test::OpenHeadlessWindow(64, 40);
  Scene::LoadNow("effects/plain-map");
  Load(R"(
    static void AddIce() {
      var ice = new CustomIceRenderFeature { evt = RenderPassEvent.AfterOpaques };
      RenderPipeline.asset.rendererData.features.Add(ice);
    })");
  test::RunFrames();
  EXPECT_EQ(PublishedSize("_CustomIceMask"), Vec2(0));
  Call("AddIce");
  // After this, only the renderer's feature list refers to the script's feature.
  Call("Collect");
  test::RunFrames();
  EXPECT_EQ(PublishedSize("_CustomIceMask"), Vec2(32, 20));
}

TEST_F(ScriptTest, TheGameTunesShadowsAndReflections) {
  test::OpenHeadlessWindow(64, 40);
  Load(R"(
    static void Coarsen() {
      var data = RenderPipeline.asset.rendererData;
      ((ProjShadowRenderFeature)data.Find("ProjShadowRenderFeature")).ratio /= 2;
      ((PlaneReflectionRenderFeature)data.Find("PlaneReflectionRenderFeature")).ratio /= 4;
    }
    static void Fade(SceneObject effects) {
      var shadow = effects.GetComponent<ProjShadow>();
      shadow.gradient = 0.75f;
      shadow.SetShadowConfig();
    }
    static void SwitchShadowsOff() {
      VolumeStack.Get<ProjShadowVolume>().Enable = new BoolParameter(false);
    })");
  Scene::LoadNow("effects/plane-reflection");
  // Called once, before the shadow scene is loaded: the ratios belong to the pipeline asset and
  // outlast a scene change. 8 by 5 is an eighth of the window, a half divided by 4; the shadows'
  // 16 by 10 is a half divided by 2.
  Call("Coarsen");
  test::RunFrames();
  EXPECT_EQ(PublishedSize("_PlaneReflectionTexture"), Vec2(8, 5));

  Scene::LoadNow("effects/shadows");
  test::RunFrames();
  Call("Fade", Scene::Require("Effects"));
  test::RunFrames();
  EXPECT_EQ(PublishedSize("_ShadowRT"), Vec2(16, 10));
  EXPECT_EQ(ShaderGlobals::Get("_ShadowGradient").AsFloat(), 0.75F);

  Call("SwitchShadowsOff");
  test::RunFrames(2);
  EXPECT_EQ(ShaderGlobals::Get("_ShadowRT").AsTexture(), Texture2D::White());
}

}  // namespace

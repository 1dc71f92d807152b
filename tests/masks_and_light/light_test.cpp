// The values that the shadows, the reflection and the volumetric lights hand to their shaders.

#include <fmt/format.h>

#include "platform/pipeline/light.h"
#include "platform/scene/scene.h"
#include "rendering/shadows/proj_shadow.h"
#include "rendering/volumetric_light/light_shafts.h"
#include "rendering/volumetric_light/mesh_light.h"
#include "tests/support/features/feature_test.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lighting = FeatureTest;

// Loads small stages with shadow, reflection or volumetric light features, draws frames and
// compares the numbers that reached the shaders. They are read either as globals, through Global
// and ShaderGlobals, or as the values that went with the last frame's blits, through BlitValues
// and BlitFloats. A change to a script, volume or light shows only after another Frame, and
// several tests use this to tell values read anew from values that are kept.
Vec4 Global(PropertyId name) { return ShaderGlobals::Get(name).AsVector(); }

// Nothing is checked on the way: the scene needs a Volume whose profile holds a T. The reference
// points into that profile, so an Override made through it counts in the next frame.
template <class T>
T& ProfileVolume() {
  return *Scene::FindComponent<Volume>()->profile->Find<T>();
}

// The mask selects layer 3, where one square carries all three shadow tags. The ProjShadow square
// on layer 4 lies outside the mask and must not be drawn, which DrawnPasses checks.
class Shadows : public FeatureTest {
 protected:
  Shadows() {
    Load({.features = R"({"type": "ProjShadowRenderFeature"})",
          .volumes = R"({"type": "ProjShadowVolume", "Enable": true, "ShadowMask": [3]})",
          .objects = Square({"ProjShadow", "SecondProjShadow", "ProjShadowOnWater"}, 3) + "," +
                     Square({"ProjShadow"}, 4) + R"(,
      {"name": "Ground", "position": [0, 1, 0], "scale": [4, 2, 4], "components": [
        {"type": "MeshFilter", "mesh": "meshes/plane"},
        {"type": "ProjShadow", "plane": ".", "light1": "#Lamp", "c": [0, 0, 1]}]},
      {"position": [1, 0, 0], "children": [{"name": "Lamp", "position": [1, 9, 3]}]})"});
  }

  // The passes drawn in the next frame: 0 for the first light, 1 for the second, 2 on water.
  std::string DrawnPasses() {
    // A line such as "Renderers ProjShadow: draw ProjShadow pass 0" adds its last character, so
    // this works for pass numbers of one digit. A second draw would follow a semicolon and hide
    // the first.
    std::string passes;
    for (const std::string& line : Frame()) {
      if (!line.starts_with("Renderers")) continue;
      EXPECT_EQ(line.find(';'), std::string::npos) << "only one object is on the mask's layer";
      passes += line.back();
    }
    return passes;
  }
};

TEST_F(Shadows, EachLightThatShinesGetsItsPassAndWaterGetsOne) {
  ProjShadow& script = *Scene::FindComponent<ProjShadow>();
  EXPECT_EQ(DrawnPasses(), "0");
  script.lightIntensity2 = 0.01F;
  EXPECT_EQ(DrawnPasses(), "01");
  script.lightIntensity1 = 0;
  EXPECT_EQ(DrawnPasses(), "1");
  // Light 2 still shines here, so the water pass replaces the passes of the lights and is not
  // added to them.
  ProfileVolume<ProjShadowVolume>().OnWater.Override(true);
  EXPECT_EQ(DrawnPasses(), "2");
  ProfileVolume<ProjShadowVolume>().Enable.Override(false);
  EXPECT_EQ(DrawnPasses(), "");
  EXPECT_EQ(ShaderGlobals::Get("_ShadowRT").AsTexture(), Texture2D::White());
}

TEST_F(Shadows, LightsAreFollowedButThePlaneIsHandedOverOnRequest) {
  Frame();
  // x and z are the Ground's 0 less half of its scale of 4. The normal below is the up axis times
  // the y scale of 2, so it is not of unit length.
  EXPECT_EQ(Global("_PlanePoint"), Vec4(-2, 1.05F, -2, 0));
  EXPECT_EQ(Global("_PlaneNormal"), Vec4(0, 2, 0, 0));
  EXPECT_EQ(Global("_ProjShadowCol"), Vec4(0, 0, 1, 1));
  // The Lamp is a child: its local (1, 9, 3) plus the parent's (1, 0, 0) gives (2, 9, 3).
  EXPECT_EQ(Global("_ProjLightPos1"), Vec4(2, 9, 3, 1));

  ProjShadow& script = *Scene::FindComponent<ProjShadow>();
  // No frame hands the new gradient over, so 0.3 is still expected until SetShadowConfig is
  // called. The light's position does arrive with the next frame, and stays at (5, 6, 7) once the
  // light is destroyed.
  script.gradient = 0.9F;
  script.light1->SetPosition({5, 6, 7});
  Frame();
  script.light1->object().DestroyNow();
  Frame();
  EXPECT_EQ(Global("_ProjLightPos1"), Vec4(5, 6, 7, 1));
  EXPECT_EQ(Global("_ShadowGradient").x, 0.3F);
  script.SetShadowConfig();
  Frame();
  EXPECT_EQ(Global("_ShadowGradient").x, 0.9F);

  script.plane = nullptr;
  EXPECT_THAT(test::ErrorOf([&] { script.SetShadowConfig(); }), HasSubstr("Ground"));
}

TEST_F(Lighting, MaterialsGetTheirDefaults) {
  Load({R"({"type": "SSRRenderFeature", "_mat": {"shader": "Plain"}},
           {"type": "Outline2dMaskRenderFeature", "_outlineMat": {"shader": "Plain"},
            "cameraNameList": ["CombatCamera"], "outlineAlpha": 0.5},
           {"type": "ZoomVolumetricLightRenderFeature", "mat": {"shader": "Plain"},
            "CameraName": "CombatCamera"},
           {"type": "VolumetricLightTutorial", "setting": {"shader": "shaders/Plain"}})",
        R"({"type": "SSRVolume", "Active": true},
           {"type": "ZoomVolumetricLightVolume", "Enable": true, "focusScreenPosition": [3, 4]})"});
  Camera& camera = *Scene::FindComponent<Camera>();
  camera.transform().SetPosition({1, 2, 3});
  Frame();
  const std::pair<const char*, ShaderValue> expected[] = {
      {"_Iterations", 3},
      {"_maxStepCount", 50},
      {"_pixelWidth", 0.1F},
      {"_StepLen", 0.1F},
      {"_BlurRange", 0.1F},
      {"_InverseView", camera.cameraToWorld()},
      {"_ViewProjectionMatrix", camera.projection() * camera.worldToCamera()},
      {"_OutlineWidth", 1.0F},
      {"_OutlineAlpha", 0.5F},
      {"_FocusPower", 0.0F},
      {"_FocusDetail", 5},
      {"_FocusScreenPosition", Vec4(3, 4, 0, 0)},
      {"_ReferenceResolutionX", 1334},
      {"_Intensity", 0.7F},
      {"_StepTime", 16.0F}};
  // Only the first blit that carries the name counts. This matters for _BlurRange, which
  // VolumetricLightTutorial also sets, starting from 0: the 0.1 comes from another feature's
  // earlier blit.
  for (const auto& [name, value] : expected) EXPECT_TRUE(BlitValues(name).at(0) == value) << name;
}

TEST_F(Lighting, WithoutTheirMaterialsPassesRecordNothing) {
  // One missing material is enough: the additional light has _mat and _combineMat but no _blurMat,
  // and must still record nothing with its volume on.
  Load(
      {R"({"type": "SSRRenderFeature"}, {"type": "VolumetricLightTutorial"},
           {"type": "MeshVolumetricLightRenderFeature", "_cameraName": "CombatCamera"},
           {"type": "ZoomVolumetricLightRenderFeature", "CameraName": "CombatCamera"},
           {"type": "AdditionalVolumetricLightRenderFeature", "_mat": {}, "_combineMat": {}})",
       R"({"type": "SSRVolume", "Active": true}, {"type": "MeshVolumetricLightVolume", "Enable": true},
           {"type": "ZoomVolumetricLightVolume", "Enable": true},
           {"type": "AdditionalVolumetricLightVolume", "Enable": true})"});
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(Lighting, EachBlurOfTheAdditionalLightHasItsOwnSize) {
  const auto frameWith = [&](std::string_view settings) {
    Load({R"({"type": "AdditionalVolumetricLightRenderFeature", "_mat": {}, "_combineMat": {},
              "_blurMat": {"shader": "Plain"}})",
          fmt::format(R"({{"type": "AdditionalVolumetricLightVolume", "Enable": true, {}}})",
                      settings)});
    return Frame().at(0);
  };
  frameWith(R"("Iterations": 3, "BlurSpeed": 2)");
  // Each of the three iterations blits twice, and the size grows by BlurSpeed: 1, then 1 + 2 = 3,
  // then 3 + 2 = 5.
  EXPECT_THAT(BlitFloats("_BlurSize"), ElementsAre(1, 1, 3, 3, 5, 5));
  frameWith(R"("Iterations": 0)");
  // Without a blur the published map is the light's own target, a sixth of 1079x719 with the
  // fraction cut off.
  EXPECT_EQ(ShaderGlobals::Get("_VolumetricLightMap").AsTexture()->size(), Vec2(179, 119));
  EXPECT_THAT(frameWith(R"("DownSampe": 0)"), HasSubstr("take tempBlurRT1 1079x719"));
}

TEST_F(Lighting, TheShaftsWidenTheirBlurAndNeedPostProcessing) {
  Load({R"({"type": "VolumetricLightTutorial", "setting": {"shader": "shaders/Plain"}})"});
  Frame();
  // Five blurs count from 0 to 4. The last 4 is there twice because the final blit uses the same
  // material, which still holds the value of the last blur.
  EXPECT_THAT(BlitFloats("_BlurRange"), ElementsAre(0, 1, 2, 3, 4, 4));
  const float random = BlitFloats("_RandomNumber").at(0);

  feature<VolumetricLightTutorial>().setting.blurRange = 0.5F;
  Frame();
  EXPECT_THAT(BlitFloats("_BlurRange"), Contains(1.5F));
  EXPECT_THAT(BlitFloats("_RandomNumber"), Each(testing::Ne(random)));

  Scene::FindComponent<Camera>()->postProcessing = false;
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(Lighting, TheFirstFiveTaggedLightsAreGatheredOnceUnlessUpdating) {
  // A tagged object without a light and a light without the tag stand first, so a gathering that
  // missed either condition would show in the first slots.
  std::string objects = R"({"tag": "MeshVolumetricLight"}, {"components": [{"type": "Light"}]})";
  for (int i = 1; i <= 7; ++i) {
    objects += fmt::format(R"(, {{"name": "Spot{0}", "tag": "MeshVolumetricLight",
        "position": [{0}, 0, 0], "rotation": [90, 0, 0], "components": [
          {{"type": "Light", "kind": "Spot", "range": {0}, "color": [1, 0, 0], "intensity": 2}}]}})",
                           i);
  }
  Load({.features = R"({"type": "MeshVolumetricLightRenderFeature", "_cameraName": "CombatCamera",
                        "_mat": {"shader": "Plain"}})",
        .volumes = R"({"type": "MeshVolumetricLightVolume", "Enable": true, "Atten": 7})",
        .objects = objects});
  const auto buffer = [&](const std::string& name) {
    return BlitValues("_MeshVolumetricLightBuffer" + name).at(0);
  };
  EXPECT_THAT(Frame(),
              ElementsAre(HasSubstr("take MeshVolumetricLightRT 1079x719 DefaultHdr bilinear")));
  EXPECT_THAT(BlitFloats("_MeshVolumetricLightCount"), ElementsAre(5));
  EXPECT_THAT(BlitFloats("_InnerRate"), ElementsAre(1));
  // The intensity of 2 is not multiplied into the colour.
  EXPECT_EQ(buffer("Col").AsVectors()[0], Vec4(1, 0, 0, 1));
  EXPECT_EQ(buffer("Pos").AsVectors()[4], Vec4(5, 0, 0, 0));
  EXPECT_NEAR(glm::distance(buffer("Dir").AsVectors()[0], Vec4(0, -1, 0, 0)), 0, 1e-5);
  EXPECT_EQ(buffer("SpotAngle").AsFloats()[0], 30);

  // The buffers must still hold the ranges 1 to 5 although these lights are gone. With IsUpdate
  // on, Spot6 and Spot7 move to the front and the other three slots are zeroed, so no old light
  // stays behind.
  for (int i = 1; i <= 5; ++i) Scene::Require(fmt::format("Spot{}", i)).DestroyNow();
  Frame();
  EXPECT_TRUE(buffer("Range") == std::vector<float>({1, 2, 3, 4, 5}));
  ProfileVolume<MeshVolumetricLightVolume>().IsUpdate.Override(true);
  Frame();
  EXPECT_TRUE(buffer("Range") == std::vector<float>({6, 7, 0, 0, 0}));
}

}  // namespace

/*
 * Lets the animation scripts run on a simulated clock and compares material values and positions
 * with the numbers their curves should reach. Some scripts write to the shared materials, which
 * ValueOf reads by name, and others change a copy of their own. The camera tests share a fixture
 * that measures how far the camera is from where it was loaded.
 */
#include <algorithm>

#include "platform/assets/built_in_resources.h"
#include "platform/scene/loop.h"
#include "rendering/scripts/camera_shake.h"
#include "rendering/scripts/material_animators.h"
#include "rendering/scripts/rock_anim.h"
#include "tests/support/drawing/drawing_test.h"
#include "tests/support/inline_scene.h"

namespace {

using namespace engine;
using namespace test;

float ValueOf(const std::string& material, const char* property) {
  return BuiltIn().Require<Material>(material)->Get(property).AsFloat();
}

BuildingController& Building() {
  return LoadWith<BuildingController>(
      R"({"components": [{"type": "BuildingController", "duration": 2},
      {"type": "MeshRenderer", "materials": ["showcase/building", "showcase/ice"]}]})");
}

TEST(BuildingController, RaisesEveryCommonMaterialEvenlyFromTheOrigin) {
  BuildingController& building = Building();
  const auto& materials = building.object().RequireComponent<MeshRenderer>().commonMaterials;
  // The value far outside the range, like IsEnd set to true, proves that PlayTween sets both back
  // when it starts.
  materials[1]->Set("_VerticalClip", 99.0F);
  building.IsEnd = true;
  building.PlayTween();
  EXPECT_EQ(LoggedErrors(),
            (std::vector<std::string>{"++++++++++++++++++building", "++++++++++++++++++ice"}));
  Skip(1);
  EXPECT_FALSE(building.IsEnd);
  for (const auto& material : materials) {
    EXPECT_TRUE(material->HasKeyword("USE_DISSOLVE"));
    // Halfway between the start of -1 and the end of 5.5 lies 2.25, for the second material as
    // well despite its 99.
    EXPECT_FLOAT_EQ(material->Get("_VerticalClip").AsFloat(), 2.25);
  }
  Skip(1);
  EXPECT_TRUE(building.IsEnd);
  EXPECT_EQ(ValueOf("showcase/building", "_VerticalClip"), 5.5);
  building.SetDefault();
  EXPECT_EQ(ValueOf("showcase/ice", "_VerticalClip"), -1);
}

TEST(BuildingController, WaitsASecondAndLeavesTheMaterialAloneOnceDestroyed) {
  BuildingController& building = Building();
  const auto material = BuiltIn().Require<Material>("showcase/building");
  building.StartTask(building.WaitTween(material));
  // The wait lasts one second, so 2.0 seconds in all is one second into the two-second rise. The
  // value then grows by 3.25 a second, so the tolerance of 0.15 allows for under three frames.
  RunFor(0.9);
  EXPECT_FALSE(material->HasKeyword("USE_DISSOLVE"));
  RunFor(1.1);
  const float reached = material->Get("_VerticalClip").AsFloat();
  EXPECT_NEAR(reached, 2.25, 0.15);
  building.object().DestroyNow();
  RunFor(2);
  // The task ends with its object, and the material stays where it was. The local pointer keeps
  // the material available for this reading.
  EXPECT_EQ(material->Get("_VerticalClip").AsFloat(), reached);
  EXPECT_TRUE(LoggedErrors().empty());
}

TEST(RoleGhostController, FadesBothCommonMaterialsInAndResetsThemOnQuitting) {
  LoadWith<RoleGhostController>(R"(
      {"name": "b", "components": [{"type": "MeshRenderer", "material": "showcase/ghost_body"}]},
      {"name": "g", "components": [{"type": "MeshRenderer", "material": "showcase/ghost_image"},
                                   {"type": "RoleGhostController", "body": "b", "ghost": "g"}]})");
  // These are the shared materials, held here so that they can still be read after the shutdown
  // has reset them.
  const auto body = BuiltIn().Require<Material>("showcase/ghost_body");
  const auto ghost = BuiltIn().Require<Material>("showcase/ghost_image");
  Skip(0.9);
  EXPECT_NEAR(body->Get("_GhostIntensity").AsFloat(), 0.84, 1e-5);
  EXPECT_NEAR(ghost->Get("_Alpha").AsFloat(), 0.2, 1e-5);
  Loop::Shutdown();
  EXPECT_EQ(body->Get("_GhostIntensity").AsFloat(), 0);
  EXPECT_EQ(ghost->Get("_Alpha").AsFloat(), 0);
}

TEST(CustomIceAnim, FreezesHoldsAndThawsItsOwnMaterialAtEachEnable) {
  auto& ice = LoadWith<CustomIceAnim>(R"({"components": [{"type": "CustomIceAnim", "delay": 0.5},
      {"type": "MeshRenderer", "material": "showcase/ice"}]})");
  const auto own = ice.object().RequireComponent<MeshRenderer>().commonMaterial();
  // At 60 frames a second, this is half a second of delay, one second of freezing, three of
  // holding and two of thawing. Both moves slow down towards their end: at half time freezing has
  // covered 1 - 0.5 * 0.5 = 0.75 of the way, and thawing has 0.25 left.
  const std::pair<int, float> steps[] = {{30, 0},      {30, 0.405 * 0.75}, {30, 0.405},
                                         {180, 0.405}, {60, 0.405 * 0.25}, {60, 0}};
  for (int round = 0; round < 2; ++round) {
    for (const auto& [frames, expected] : steps) {
      RunFrames(frames);
      EXPECT_NEAR(own->Get("_dissolveIntensity").AsFloat(), expected, 1e-4);
      // The shared material must stay at 0, because the script animates the renderer's own copy.
      EXPECT_EQ(ValueOf("showcase/ice", "_dissolveIntensity"), 0);
    }
    // Enabling again restarts the whole course from the delay, so the second round expects the
    // same values.
    ice.SetEnabled(false);
    ice.SetEnabled(true);
  }
}

TEST(RockAnim, BobsBetweenItsHeightAndItsAmplitudeInTheWorld) {
  auto& rock = LoadWith<RockAnim>(R"({"position": [0, 1], "scale": [2, 2], "children": [
      {"position": [3, 0.5, 4], "components": [{"type": "RockAnim"}]}]})");
  // The parent doubles the local height 0.5 and adds 1, which makes 2.
  EXPECT_EQ(rock.originY, 2);
  const float swing = rock.MoveY * rock.sign;
  for (const float part : {0.5, 1.0, 0.5, 0.0, 0.5, 1.0}) {
    // One swing takes MoveY + 1 seconds, so this skips half of it. The height is in world units:
    // the parent's scale of 2 does not enlarge the swing.
    Skip((rock.MoveY + 1) / 2);
    EXPECT_LT(glm::distance(rock.transform().position(), Vec3(6, 2 + swing * part, 4)), 1e-5);
  }

  int sinking = 0;
  for (int i = 0; i < 2000; ++i) {
    const auto& other = SceneObject::Create("rock").AddComponent<RockAnim>();
    sinking += other.sign == -1;
    ASSERT_TRUE(other.MoveY > 0.0019 && other.MoveY < 0.1981) << other.MoveY;
  }
  // The sign is -1 in about 60 percent of cases. The standard deviation for 2000 draws is about
  // 22, so a margin of 90 is some four deviations.
  EXPECT_NEAR(sinking, 1200, 90);
}

class CameraShake : public DrawingTest {
 protected:
  void SetUp() override {
    camera = LoadWith<Camera>(R"(
        {"name": "eye", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
        {"layer": 5, "components": [{"type": "Canvas"},
                                    {"type": "ShakeScreen", "duration": 9, "jmBtn": "#btn", "camera": "eye"}],
         "children": [{"name": "btn", "components": [{"type": "Widget", "size": [40, 40]}]}]})")
                 .transform();
  }

  // The duration is set in the initializer, so it is in place before the effect starts while being
  // added.
  static ShakeScreenEffect& Explode(float duration) {
    return SceneObject::Create("blast").AddComponent<ShakeScreenEffect>(
        [&](ShakeScreenEffect& effect) { effect.duration = duration; });
  }

  Vec3 offset() const { return camera->localPosition() - Vec3(0, 0, -10); }

  // A handle and not a reference, since one test destroys the camera.
  Handle<Transform> camera;
};

TEST_F(CameraShake, JoltsWithinItsMagnitudeForItsDuration) {
  RunFrames();
  Explode(0);
  EXPECT_EQ(offset(), Vec3(0));
  Explode(1);
  // One second is 60 frames; stopping at 58 and running 4 more keeps both checks clear of the
  // exact last frame.
  for (int frame = 0; frame < 58; ++frame) {
    const Vec3 before = offset();
    RunFrames();
    ASSERT_NE(offset(), before);
    ASSERT_TRUE(std::abs(offset().x) <= 20 && std::abs(offset().y) <= 20 && offset().z == 0);
  }
  RunFrames(4);
  EXPECT_EQ(offset(), Vec3(0));
}

TEST_F(CameraShake, TheCameraReturnsHoweverOverlappingShakesEnd) {
  const std::function<void(ShakeScreenEffect&)> endings[] = {
      [](ShakeScreenEffect&) { RunFor(1); },
      [](ShakeScreenEffect& effect) { effect.SetEnabled(false); },
      [](ShakeScreenEffect& effect) { effect.object().SetActive(false); },
      [](ShakeScreenEffect& effect) { effect.object().DestroyNow(); }};
  for (const auto& end : endings) {
    // The second shake starts after 5 frames, while the first, 12 frames long, still has the
    // camera displaced. Taking that position for the resting place would leave the camera off
    // centre at the end.
    Explode(0.2);
    RunFrames(5);
    ShakeScreenEffect& later = Explode(1);
    RunFor(0.5);
    EXPECT_NE(offset(), Vec3(0));
    end(later);
    // No frame runs between the last three endings and this check, so the camera must be put back
    // at once.
    EXPECT_EQ(offset(), Vec3(0));
  }
}

TEST_F(CameraShake, ButtonShakesOverlapOtherShakesAndUseTheirOwnSettings) {
  RunFrames();
  Click({64, 64});
  // The directions are random, but the first swing goes out as far as the button's strength and no
  // swing goes further, across the picture. A swing turns every other frame.
  float farthest = 0;
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames();
    ASSERT_EQ(offset().z, 0);
    ASSERT_LE(glm::length(offset()), 70.001F);
    farthest = std::max(farthest, glm::length(offset()));
  }
  EXPECT_NEAR(farthest, 70, 0.01);
  Explode(0.1);
  Click({64, 64});
  // The component's own duration of 9 does not apply to the button: both its shakes and the short
  // explosion are over by now.
  RunFor(0.45);
  EXPECT_EQ(offset(), Vec3(0));
}

TEST_F(CameraShake, TheCameraMayGoFirstOrBeMissing) {
  Explode(1);
  Click({64, 64});
  // Two shakes are running when the camera goes, and a third starts without one; none of them may
  // log an error.
  camera->object().DestroyNow();
  Explode(1);
  RunFor(1.5);
  EXPECT_TRUE(LoggedErrors().empty());
}

}  // namespace

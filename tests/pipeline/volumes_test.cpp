/*
 * Blends volumes into the shared stack and reads the resulting parameters, first as plain values
 * and at the end as colours on the screen. A blend starts from the parameters' defaults and
 * applies the volumes of the given layers by rising priority, each moving what it overrides
 * towards its own value by its weight.
 */
#include "platform/base/describe.h"
#include "platform/pipeline/color_lookup.h"
#include "platform/pipeline/volume.h"
#include "tests/pipeline/pipeline_test.h"
#include "tests/support/inline_scene.h"

namespace engine {
namespace {

using test::IsColor;

// The values given here are the defaults that hold where no volume overrides a parameter.
class Mist : public VolumeComponent {
  ENGINE_CLASS(Mist, VolumeComponent)

 public:
  BoolParameter on{this, false};
  ClampedFloatParameter density{this, 0.2F, 0, 1};
  IntParameter steps{this, 0};
  ColorParameter tint{this, Color::Black()};
};

ENGINE_DESCRIBE(Mist) { ENGINE_FIELDS(on, density, steps, tint); }

// Returns the first volume, in layer 9, which has the higher priority and is applied last. Its
// density of 7 is beyond the range and counts as 1.
Volume& LoadTwoVolumes() {
  return test::LoadWith<Volume>(R"(
      {"layer": 9, "components": [{"type": "Volume", "priority": 1, "weight": 0.5, "profile": {"components": [
        {"type": "Mist", "on": true, "density": 7, "steps": 5}]}}]},
      {"components": [{"type": "Volume", "profile": {"components": [
        {"type": "Mist", "density": 0.6, "tint": "#ff0000"}]}}]})");
}

TEST(Volumes, BlendByPriorityWeightAndLayer) {
  Volume& upper = LoadTwoVolumes();
  const auto mist = VolumeStack::Get<Mist>();
  // The lower volume sets density to 0.6, and the upper one goes half of the way to 1, giving 0.8.
  // Steps go half of the way from 0 to 5, and 2.5 is cut to 2. Tint comes from the lower volume
  // alone.
  VolumeStack::Blend(LayerMask::All());
  EXPECT_TRUE(*mist->on);
  EXPECT_FLOAT_EQ(*mist->density, 0.8F);
  EXPECT_EQ(*mist->steps, 2);
  EXPECT_EQ(*mist->tint, kRed);

  // Without the lower volume, density goes half of the way from its default 0.2 to 1.
  VolumeStack::Blend(LayerMask::Of(9));
  EXPECT_FLOAT_EQ(*mist->density, 0.6F);
  EXPECT_EQ(*mist->tint, Color::Black());

  VolumeStack::Blend({});
  EXPECT_FLOAT_EQ(*mist->density, 0.2F);
  // A profile takes one component of a type.
  EXPECT_THROW(upper.profile->Add<Mist>(), Error);
}

TEST(Volumes, WhatIsSwitchedOffTakesNoPart) {
  const std::function<void(Volume&)> switches[] = {
      [](Volume& volume) { volume.weight = 0; }, [](Volume& volume) { volume.SetEnabled(false); },
      [](Volume& volume) { volume.profile = nullptr; },
      [](Volume& volume) { volume.profile->Find<Mist>()->active = false; },
      [](Volume& volume) { volume.profile->Find<Mist>()->on.SetOverrides(false); }};
  // Just the upper volume sets on, so a false value shows that it was left out.
  for (const auto& switchOff : switches) {
    switchOff(LoadTwoVolumes());
    VolumeStack::Blend(LayerMask::All());
    EXPECT_FALSE(*VolumeStack::Get<Mist>()->on);
  }
}

TEST(Volumes, ASetValueLastsUntilTheNextBlendAndAReplacedParameterForGood) {
  LoadTwoVolumes();
  const auto mist = VolumeStack::Get<Mist>();
  mist->steps.SetValue(40);
  ClampedFloatParameter mine(-3, 0.1F, 0.4F);
  // Replaces the parameter in the stack, so blends no longer change it. The value -3 has been
  // clamped to 0.1.
  mist->density = mine;
  VolumeStack::Blend(LayerMask::All());
  EXPECT_EQ(*mist->steps, 2);
  EXPECT_EQ(*mist->density, 0.1F);

  // Assigning shared the parameter's state, so a change to mine shows in the stack, clamped from 9
  // to 0.4.
  mine.SetValue(9);
  VolumeStack::Blend(LayerMask::All());
  EXPECT_EQ(*mist->density, 0.4F);
}

using Grading = PipelineTest;

TEST_F(Grading, TheBlendedLookupColoursCamerasWithPostProcessing) {
  // Moves red to green, green to blue and blue to red.
  const auto table = std::make_shared<Texture2D>(4, 2);
  // Two 2 x 2 tiles side by side: x % 2 stands for the incoming red, y for green and the tile x /
  // 2 for blue. Storing (x / 2, x % 2, y) thus turns (1, 0.5, 0.25) into (0.25, 1, 0.5).
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 2; ++y) table->SetPixel(x, y, Color::From(Vec4(x / 2, x % 2, y, 1)));
  }
  auto& volume = camera.object().AddComponent<Volume>();
  volume.profile = std::make_shared<VolumeProfile>();
  const auto lookup = volume.profile->Add<ColorLookup>();
  lookup->texture.Override(table);
  camera.background = {1, 0.5F, 0.25F, 1};
  EXPECT_THAT(Drawn(), IsColor(camera.background));

  camera.postProcessing = true;
  EXPECT_THAT(Drawn(), IsColor({0.25F, 1, 0.5F, 1}));
  // Half the weight takes contribution half of the way from 1 to 0, so the result is the mean of
  // both colours; red is (1 + 0.25) / 2 = 0.625.
  lookup->contribution.Override(0);
  volume.weight = 0.5F;
  EXPECT_THAT(Drawn(), IsColor({0.625F, 0.75F, 0.375F, 1}));
  camera.volumeLayers = LayerMask::Of(9);
  EXPECT_THAT(Drawn(), IsColor(camera.background));
}

}  // namespace
}  // namespace engine

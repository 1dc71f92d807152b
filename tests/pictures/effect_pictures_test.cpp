// Renders every scene under assets/scenes/effects and compares it with its reference picture.
// scripts/update-pictures writes the references.

#include <algorithm>
#include <cstdlib>

#include "platform/assets/built_in_resources.h"
#include "platform/base/files.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/scene/scene.h"
#include "tests/support/drawing/drawing_test.h"

namespace engine {
namespace {

constexpr int kFrames = 30;
// Scenes are rendered larger than the references and averaged down, which evens out the ways in
// which drivers differ along edges.
constexpr int kWidth = 128;
constexpr int kHeight = 72;
constexpr int kOversampling = 3;

// Two pictures match while few pixels differ visibly and all are close on average.
constexpr int kVisibleStep = 12;
constexpr int kMostDifferingPixels = 20;
constexpr double kLargestMeanStep = 1.5;

Image Reduced(const Image& large) {
  Image small(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Image block =
          large.Crop(x * kOversampling, y * kOversampling, kOversampling, kOversampling);
      Vec4 sum(0);
      for (const Pixel& pixel : block.pixels()) sum += pixel.ToColor().ToVec4();
      small.At(x, y) = Pixel::From(Color::From(sum / static_cast<float>(block.pixels().size())));
    }
  }
  return small;
}

testing::AssertionResult Match(const Image& first, const Image& second) {
  int differing = 0;
  double steps = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel a = first.At(x, y);
      const Pixel b = second.At(x, y);
      const int step = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      differing += step > kVisibleStep ? 1 : 0;
      steps += step;
    }
  }
  const double mean = steps / (kWidth * kHeight);
  return testing::AssertionResult(differing <= kMostDifferingPixels && mean <= kLargestMeanStep)
         << differing << " pixels differ visibly; the mean difference is " << mean << " of 255";
}

std::string ReferencePath(const std::string& name) { return REFERENCE_FOLDER "/" + name + ".png"; }

Image Reference(const std::string& name) {
  return Image::Decode(ReadBytes(ReferencePath(name)), ReferencePath(name));
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names = BuiltIn().List("scenes/effects", ".json");
  for (std::string& name : names) name = FileNameOf(name);
  return names;
}

// The scenes whose subject is drawn by a renderer feature: all but the stages, the scripts' scenes
// and the colour look-up, which is the pipeline's own.
std::vector<std::string> FeatureSceneNames() {
  std::vector<std::string> names = SceneNames();
  for (const char* name : {"plain-map", "plain-combat", "animators", "curves", "ink-brush",
                           "rain-drops", "shake", "small-scripts", "color-lookup"})
    std::erase(names, name);
  return names;
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// Makes the software driver filter in floats. Its 8-bit shortcut rounds differently from one CPU to
// the next, and blurs add that up. It is a base so that it runs before the window opens.
struct FloatFiltering {
  FloatFiltering() { ::setenv("GALLIVM_PERF", "no_aos_sampling", 1); }
};

class EffectPicture : FloatFiltering,
                      public test::DrawingTest,
                      public testing::WithParamInterface<std::string> {
 protected:
  EffectPicture() : DrawingTest(kWidth * kOversampling, kHeight * kOversampling) {}
};

TEST_P(EffectPicture, MatchesItsReference) {
  const std::string& name = GetParam();
  Scene::LoadNow("effects/" + name);
  test::RunFrames(kFrames);
  EXPECT_THAT(test::LoggedErrors(), testing::IsEmpty());
  EXPECT_EQ(Device::stats().temporariesHeld, 0);

  const std::string kept = InstallFolder() + "/pictures/" + name + ".png";
  CreateFolder(FolderOf(kept));
  test::SaveScreen(kept);
  const Image picture = Reduced(Device::Screenshot());
  if (std::getenv("TESSARY_UPDATE_PICTURES")) WriteBytes(ReferencePath(name), picture.EncodePng());

  const Image reference = Reference(name);
  EXPECT_TRUE(Match(picture, reference)) << "see " << kept;
  for (const char* stage : {"plain-map", "plain-combat"}) {
    if (name == stage) continue;
    EXPECT_FALSE(Match(Reference(stage), reference))
        << "the effect is too faint to tell from " << stage;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EffectPicture, testing::ValuesIn(SceneNames()), CaseName);

using WithoutFeatures = EffectPicture;

// A scene that moves the camera or adds objects differs from its stage whether or not its effect
// works. So the reference must also fail for the same scene with nothing but the features missing.
TEST_P(WithoutFeatures, FailsItsReference) {
  Scene::LoadNow("effects/" + GetParam());
  for (Camera* camera : Camera::All()) camera->rendererData = nullptr;
  // Only the last frame is looked at, so the others are drawn small.
  const auto bare = std::make_shared<PipelineAsset>();
  RenderPipeline::SetAsset(bare);
  bare->renderScale = 0.1F;
  test::RunFrames(kFrames - 1);
  bare->renderScale = 1;
  test::RunFrames();
  EXPECT_FALSE(Match(Reduced(Device::Screenshot()), Reference(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Scenes, WithoutFeatures, testing::ValuesIn(FeatureSceneNames()), CaseName);

}  // namespace
}  // namespace engine

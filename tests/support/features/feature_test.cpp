#include "tests/support/features/feature_test.h"

#include <fmt/format.h>

#include "platform/scene/scene.h"

using namespace engine;

namespace {

std::string WhitePass(std::string_view tag) {
  return fmt::format("@pass {}\n@fragment\nvoid main() {{ outColor = vec4(1); }}\n", tag);
}

}  // namespace

FeatureTest::FeatureTest() : DrawingTest(1079, 719) {
  test::AddResource("shaders/Plain.shader", WhitePass("A") + WhitePass("B") + WhitePass("C"));
  Device::SetObserver([this](const CommandBuffer& buffer) { Note(buffer); });
}

FeatureTest::~FeatureTest() {
  Device::SetObserver(nullptr);
  EXPECT_THAT(test::LoggedErrors(), testing::IsEmpty());
}

std::string FeatureTest::Square(const std::vector<std::string>& tags, int layer, float x) {
  const std::string shader = fmt::format("{}", fmt::join(tags, "-"));
  std::string source;
  for (const std::string& tag : tags) source += WhitePass(tag);
  test::AddResource("shaders/" + shader + ".shader", source);
  return fmt::format(R"({{"layer": {}, "position": [{}, 0, 5], "components": [
      {{"type": "MeshFilter", "mesh": "meshes/quad"}},
      {{"type": "MeshRenderer", "material": {{"shader": "{}"}}}}]}})",
                     layer, x, shader);
}

void FeatureTest::Load(const Stage& stage) {
  const std::string name = fmt::format("Test{}", ++scenes_);
  test::AddResource("scenes/" + name + ".json",
                    fmt::format(R"({{"objects": [
      {{"name": "{}", "components": [
        {{"type": "Camera", "postProcessing": true, "rendererData": {{"features": [{}]}}}},
        {{"type": "Volume", "profile": {{"components": [{}]}}}}]}},
      {{"name": "Objects", "children": [{}]}}]}})",
                                stage.camera, stage.features, stage.volumes, stage.objects));
  Scene::LoadNow(name);
  rendererData = Scene::FindComponent<Camera>()->rendererData;
}

std::vector<std::string> FeatureTest::Frame() {
  lines_.clear();
  blitMaterials_.clear();
  test::RunFrames();
  EXPECT_EQ(Device::stats().temporariesHeld, 0);
  return lines_;
}

void FeatureTest::Note(const CommandBuffer& buffer) {
  std::vector<std::string> texts;
  for (const Command& command : buffer.commands()) {
    texts.push_back(ToText(command));
    if (const auto* set = std::get_if<command::SetTarget>(&command))
      drawsIntoCamera_ = set->target.isCamera();
    if (const auto* blit = std::get_if<command::Blit>(&command); blit && blit->material)
      blitMaterials_.push_back(blit->material);
  }
  const std::string& name = buffer.name();
  if (name == "Clear" || name == "Back to the camera") return;
  if (name.starts_with("Renderers") && drawsIntoCamera_) return;
  lines_.push_back(fmt::format("{}: {}", name, fmt::join(texts, "; ")));
}

std::vector<ShaderValue> FeatureTest::BlitValues(PropertyId name) const {
  std::vector<ShaderValue> values;
  for (const auto& material : blitMaterials_) {
    if (const ShaderValue& value = material->values.Get(name); value.isSet())
      values.push_back(value);
  }
  return values;
}

std::vector<float> FeatureTest::BlitFloats(PropertyId name) const {
  std::vector<float> numbers;
  for (const ShaderValue& value : BlitValues(name)) numbers.push_back(value.AsFloat());
  return numbers;
}

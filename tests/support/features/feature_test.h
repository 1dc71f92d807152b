// A fixture that renders one camera with features written in JSON, and writes down what they do.
#pragma once

#include <string>
#include <vector>

#include "platform/pipeline/renderer_feature.h"
#include "tests/support/drawing/drawing_test.h"

// Lists are the items of a JSON array, without the brackets.
struct Stage {
  std::string features;
  std::string volumes;
  std::string camera = "CombatCamera";
  std::string objects;
};

// The shader "Plain" has three passes that do nothing of interest.
class FeatureTest : public test::DrawingTest {
 protected:
  // The odd size shows how each target's size is rounded.
  FeatureTest();
  ~FeatureTest() override;

  // A white unit square on `layer` whose shader has a pass for each of `tags`.
  static std::string Square(const std::vector<std::string>& tags, int layer, float x = 0);

  void Load(const Stage& stage);
  // Runs a frame. Each line is a buffer's name and commands; what the camera draws by itself is
  // left out.
  std::vector<std::string> Frame();

  template <class T>
  T& feature() const {
    return dynamic_cast<T&>(*rendererData->features.at(0));
  }
  // The value of `name` in each blit of the last frame that had one.
  std::vector<engine::ShaderValue> BlitValues(engine::PropertyId name) const;
  std::vector<float> BlitFloats(engine::PropertyId name) const;

  std::shared_ptr<engine::RendererData> rendererData;

 private:
  void Note(const engine::CommandBuffer& buffer);

  int scenes_ = 0;
  bool drawsIntoCamera_ = true;
  std::vector<std::string> lines_;
  std::vector<std::shared_ptr<const engine::MaterialState>> blitMaterials_;
};

/*
 * Measures what screen effects cost a frame, both switched off and switched on. For the first
 * case, frames with and without the renderer's features alternate and the median ratio counts. For
 * the second, the volumes of the effect scenes are gathered in one map scene, and command buffers,
 * new GL objects and shader compiles are counted over 30 frames. Both cases change the renderer
 * data that Load returns, which belongs to the pipeline asset.
 */
#include <algorithm>

#include "bench/support/bench.h"
#include "platform/assets/built_in_resources.h"
#include "platform/gfx/device.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene.h"
#include "platform/system/window.h"
#include "rendering/post/custom_screen_effect.h"

using namespace engine;

namespace {

void Frame() {
  Loop::RunFrame();
  Device::Finish();
}

RendererData& Load(const std::string& scene) {
  Window::SetSize(720, 1280);
  Window::Open({.headless = true});
  Scene::LoadNow("effects/" + scene);
  Frame();
  return *RenderPipeline::asset()->rendererData;
}

double CostOfIdleFeatures(const std::string& stage) {
  RendererData& renderer = Load(stage);
  // A copy and not a reference, because each round clears the renderer's own list and refills it
  // from here.
  const auto features = renderer.features;
  // Frame by frame in turns, so that a busy moment of the machine does not fall on one side alone.
  std::vector<double> ratios(101);
  for (double& ratio : ratios) {
    renderer.features.clear();
    const double without = bench::TimeOnce([] { Frame(); });
    renderer.features = features;
    ratio = bench::TimeOnce([] { Frame(); }) / without;
  }
  std::sort(ratios.begin(), ratios.end());
  // The median, at index 50 of 101, which a few disturbed frames hardly move.
  return ratios[ratios.size() / 2];
}

// Gathers the volumes of every effect scene in the lit map, and shows that through a map
// camera and a combat camera.
void SwitchEverythingOn(RendererData& renderer) {
  for (const std::string& path : BuiltIn().List("scenes/effects", ".json")) {
    // Cuts the path after its first slash, so that one beginning with scenes/effects/ goes on as
    // effects/, the form Load uses too.
    Scene::LoadNow(path.substr(path.find('/') + 1));
    for (Volume* volume : Volume::OnLayers(LayerMask::Named("Volume"))) {
      SceneObject& kept = SceneObject::Create("Kept");
      // Without this the copy would go with its scene at the next LoadNow. Only the profile is
      // carried over; the new volume's other settings keep their defaults.
      kept.KeepAcrossScenes();
      kept.AddComponent<Volume>().profile = volume->profile;
    }
  }
  Scene::LoadNow("effects/lights");
  Scene::Require("obj_mapCamera").Instantiate().SetName("CombatCamera");
  for (const char* name : {"GalaxyVolume", "RainScreenVolume", "TempVolume"}) {
    const TypeInfo& type = *TypeInfo::Find(name);
    type.FindField("Enable")->Read(*Scene::FindComponent<Volume>()->profile->Add(type), true);
  }
  for (const auto& feature : renderer.features) {
    feature->active = true;
    // These features have a second switch in their configuration, besides the active flag.
    if (auto* custom = dynamic_cast<CustomScreenEffectRenderFeature*>(feature.get())) {
      custom->screenEffectConfiguration.enable = true;
    }
  }
}

}  // namespace

BENCH(EffectsSwitchedOff) {
  bench::AtMost("map frame with all features present and off / without features",
                CostOfIdleFeatures("plain-map"), 1.05);
  bench::AtMost("the same for a combat frame", CostOfIdleFeatures("plain-combat"), 1.05);
}

BENCH(EffectsSwitchedOn) {
  RendererData& renderer = Load("plain-map");
  SwitchEverythingOn(renderer);
  Window::SetSize(180, 320);
  // Gives the new window size and the effects time to create their buffers and shaders, since the
  // counts below allow no new ones.
  for (int frame = 0; frame < 12; ++frame) Frame();

  constexpr int kFrames = 30;
  int buffers = 0;
  Device::SetObserver([&](const CommandBuffer&) { ++buffers; });
  const DeviceStats before = Device::stats();
  for (int frame = 0; frame < kFrames; ++frame) Frame();
  const DeviceStats after = Device::stats();
  // The observer refers to the local counter, so it must be gone before this function returns.
  Device::SetObserver(nullptr);
  bench::AtLeast("command buffers in a frame with every effect on",
                 static_cast<double>(buffers) / kFrames, 30);
  bench::AtMost("GL objects created in 30 such frames",
                static_cast<double>(after.glObjectsCreated - before.glObjectsCreated), 0);
  bench::AtMost("shaders compiled in them",
                static_cast<double>(after.shaderCompiles - before.shaderCompiles), 0);
}

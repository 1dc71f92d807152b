// Gives every camera one of the passes that the game's own features do not create, so that a scene
// can show it. Only asset files name this class.

#include "platform/base/describe.h"
#include "rendering/blur/combat_blur.h"
#include "rendering/post/spare_passes.h"

using namespace engine;

namespace {

enum class SparePass { Ink, FishEye, MapFilter, Outline, ScanMask, DualBlur };
ENGINE_ENUM(SparePass, Ink, FishEye, MapFilter, Outline, ScanMask, DualBlur)

class SparePassFeature : public RendererFeature {
  ENGINE_CLASS(SparePassFeature, RendererFeature)

  void Create() override { pass_ = MakePass(); }
  void AddPasses(PassQueue& queue, const RenderingData&) override { queue.Enqueue(*pass_); }

  std::unique_ptr<RenderPass> MakePass() const {
    switch (pass) {
      case SparePass::Ink:
        return std::make_unique<ChineseInkPass>(evt, At(0), At(1), At(2));
      case SparePass::FishEye:
        return std::make_unique<FishEyePass>(evt, At(0));
      case SparePass::MapFilter:
        return std::make_unique<MapFilterPass>(evt, At(0));
      case SparePass::Outline:
        return std::make_unique<OutlinePass>(evt, At(0));
      case SparePass::ScanMask:
        return std::make_unique<RenderMaskPass>(evt);
      case SparePass::DualBlur:
        return std::make_unique<DualBlurPass>(evt, At(0), At(1), At(2));
    }
    throw Error("SparePassFeature: {} is no kind of pass", static_cast<int>(pass));
  }

  MaterialPtr At(std::size_t index) const {
    return index < materials.size() ? materials[index] : nullptr;
  }

  SparePass pass = SparePass::Ink;
  RenderPassEvent evt = RenderPassEvent::AfterPostProcessing;
  // In the order in which the pass's constructor takes them.
  std::vector<MaterialPtr> materials;
  std::unique_ptr<RenderPass> pass_;
};

ENGINE_DESCRIBE(SparePassFeature) { ENGINE_FIELDS(pass, evt, materials); }

}  // namespace

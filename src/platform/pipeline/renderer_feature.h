// Features add passes to a camera's frame; the renderer data lists the features that a camera gets.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/pipeline/render_pass.h"

namespace engine {

// The passes of the camera being rendered, sorted by event.
class PassQueue {
 public:
  // The pass must live until the camera has been drawn.
  void Enqueue(RenderPass& pass);
  std::span<RenderPass* const> passes() const { return passes_; }

 private:
  std::vector<RenderPass*> passes_;
};

class RendererFeature : public Asset {
  ENGINE_CLASS(RendererFeature, Asset)

 public:
  // Runs the creation step now, which replaces the passes by ones that have the fields' present
  // values. Without this call it runs before the feature's first camera, once the volumes of that
  // camera are blended.
  void Recreate();
  // The creation step if it has not run yet, then the per-camera step if the feature is active.
  void Contribute(PassQueue& queue, const RenderingData& data);

  bool active = true;

 protected:
  // The creation step: builds the passes from the fields.
  virtual void Create() = 0;
  // The per-camera step: enqueues any number of passes.
  virtual void AddPasses(PassQueue& queue, const RenderingData& data) = 0;

 private:
  bool created_ = false;
};

class RendererData : public Asset {
  ENGINE_CLASS(RendererData, Asset)

 public:
  // The first feature with this asset name, or null.
  std::shared_ptr<RendererFeature> Find(std::string_view featureName) const;
  // Recreates every feature.
  void Recreate();

  std::vector<std::shared_ptr<RendererFeature>> features;
};

}  // namespace engine

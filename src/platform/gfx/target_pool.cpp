#include "platform/gfx/target_pool.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Idle {
  std::shared_ptr<RenderTexture> texture;
  PropertyId purpose;
  int frames = 0;
};

// Never destroyed: passes that static objects hold return their textures as the process exits.
std::vector<Idle>& idle() {
  static auto* const textures = new std::vector<Idle>;
  return *textures;
}

}  // namespace

std::shared_ptr<RenderTexture> TargetPool::Take(const TargetDescriptor& descriptor,
                                                PropertyId purpose) {
  TargetDescriptor wanted = descriptor;
  wanted.width = std::max(wanted.width, 1);
  wanted.height = std::max(wanted.height, 1);

  auto best = idle().end();
  for (auto entry = idle().begin(); entry != idle().end(); ++entry) {
    if (entry->texture->descriptor() != wanted) continue;
    if (best == idle().end() || entry->purpose == purpose) best = entry;
  }
  if (best == idle().end()) return std::make_shared<RenderTexture>(wanted);

  auto texture = std::move(best->texture);
  // Even for the same purpose: several passes may share one, each with a global of its own.
  ShaderGlobals::Forget(*texture);
  idle().erase(best);
  texture->filter = wanted.filter;
  texture->wrap = Wrap::Clamp;
  return texture;
}

void TargetPool::Return(std::shared_ptr<RenderTexture> texture, PropertyId purpose) {
  if (texture) idle().push_back({std::move(texture), purpose});
}

void TargetPool::EndFrame() {
  for (Idle& entry : idle()) {
    if (++entry.frames > kIdleFrames) ShaderGlobals::Forget(*entry.texture);
  }
  std::erase_if(idle(), [](const Idle& entry) { return entry.frames > kIdleFrames; });
}

}  // namespace engine

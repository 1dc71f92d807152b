/*
 * Resolves layer names through a table in the built-in resources, and reads layer masks from JSON
 * as raw bits or as a list.
 */
#include "platform/pipeline/layer_mask.h"

#include <map>

#include "platform/assets/built_in_resources.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

constexpr const char* kLayerNamesPath = "pipeline/layers";

class LayerNames : public Asset {
  ENGINE_CLASS(LayerNames, Asset)

 public:
  std::map<std::string, int, std::less<>> layers;
};

ENGINE_DESCRIBE(LayerNames) { ENGINE_FIELDS(layers); }

int ReadLayer(const Json& json) {
  if (json.IsString()) return LayerNamed(json.AsString());
  return static_cast<int>(codec_detail::ReadInteger(json, 0, SceneObject::kLayerCount - 1));
}

}  // namespace

int LayerNamed(std::string_view name) {
  // Loaded at the first lookup and kept for the rest of the process.
  static const auto names = BuiltIn().Require<LayerNames>(kLayerNamesPath);
  const auto found = names->layers.find(name);
  if (found == names->layers.end()) throw Error("{} lists no \"{}\"", kLayerNamesPath, name);
  return found->second;
}

void Codec<LayerMask>::Read(LayerMask& mask, const Json& json, const ReadContext&) {
  if (json.IsNumber()) {
    // The range spans signed and unsigned forms, because Write emits a signed number: -1 and
    // 4294967295 both set all 32 bits.
    mask.bits = static_cast<std::uint32_t>(codec_detail::ReadInteger(json, INT32_MIN, UINT32_MAX));
    return;
  }
  // Emptied first, since items only add bits and the old value must not survive. The list [0, 3]
  // gives 1 | 8 = 9.
  mask = {};
  codec_detail::ReadItems(
      json, [&](std::size_t, const Json& item) { mask = mask | LayerMask::Of(ReadLayer(item)); });
}

}  // namespace engine

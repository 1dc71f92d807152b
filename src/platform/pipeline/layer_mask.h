// A set of the 32 object layers. assets/pipeline/layers.json gives layers their names.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/codec.h"

namespace engine {

// Throws for a name that no layer has.
int LayerNamed(std::string_view name);

// Empty by default.
struct LayerMask {
  static constexpr LayerMask All() { return {~0U}; }
  // Empty for a number that is no layer.
  static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1U << layer : 0}; }
  static LayerMask Named(std::string_view name) { return Of(LayerNamed(name)); }

  constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

// In a file, a list of layers by name or number, or the bits as one number (-1 for all).
template <>
struct Codec<LayerMask> {
  static void Read(LayerMask& mask, const Json& json, const ReadContext& context);
  static Json Write(LayerMask mask) { return static_cast<std::int32_t>(mask.bits); }
};

}  // namespace engine

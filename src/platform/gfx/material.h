// A shader with the values and keywords to draw with.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/gfx/shader.h"
#include "platform/gfx/shader_values.h"

namespace engine {

// What a material was at one moment.
struct MaterialState {
  std::shared_ptr<Shader> shader;
  ShaderValues values;
  std::vector<PropertyId> keywords;
};

class Material : public Asset {
  ENGINE_CLASS(Material, Asset)

 public:
  // Without a shader a material draws nothing.
  explicit Material(std::shared_ptr<Shader> shader = nullptr);
  // Throws when there is no shader of that name.
  static std::shared_ptr<Material> FromShader(std::string_view shaderName);
  // A copy that changes independently, such as one renderer's own.
  std::shared_ptr<Material> Clone() const;

  const std::shared_ptr<Shader>& shader() const { return state_->shader; }
  void SetShader(std::shared_ptr<Shader> shader);

  // The shader's queue unless one has been set.
  int queue() const;
  void SetQueue(int queue) { queue_ = queue; }

  void Set(PropertyId id, ShaderValue value);
  // The material's value, or else the shader's default.
  const ShaderValue& Get(PropertyId id) const;
  void SetKeyword(PropertyId keyword, bool on);
  bool HasKeyword(PropertyId keyword) const;

  // Takes the values, keywords and queue of `other`, and keeps its own shader.
  void CopyPropertiesFrom(const Material& other);

  // Never changes afterwards. Taking one copies nothing until the material is next changed.
  std::shared_ptr<const MaterialState> Snapshot() const { return state_; }

 private:
  MaterialState& Edit();

  std::shared_ptr<MaterialState> state_;
  std::optional<int> queue_;
};

}  // namespace engine

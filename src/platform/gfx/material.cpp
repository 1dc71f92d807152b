/*
 * Keeps a material's shader, values and keywords in one shared state that is copied on write.
 * Snapshots hold the same state, so after construction each change to it goes through `Edit`,
 * which first splits off a private copy if anyone else holds it. Reads go straight to the state
 * and fall back on the shader for unset values. The queue lies outside the state, so a snapshot
 * does not carry it.
 */
#include "platform/gfx/material.h"

#include <algorithm>
#include <utility>

#include "platform/base/describe.h"
#include "platform/base/error.h"

namespace engine {
namespace {

std::shared_ptr<Shader> RequireShader(std::string_view name) {
  auto shader = Shader::Find(name);
  if (!shader) throw Error("there is no shader \"{}\"", name);
  return shader;
}

}  // namespace

ENGINE_DESCRIBE(Material) {
  type.Property(
      "shader", [](const Material& m) { return m.shader() ? m.shader()->shaderName() : ""; },
      [](Material& m, const std::string& name) { m.SetShader(RequireShader(name)); });
  type.Field("queue", &Material::queue_);
  type.Property(
      "keywords",
      [](const Material& m) {
        std::vector<std::string> names;
        for (const PropertyId keyword : m.state_->keywords) names.push_back(keyword.name());
        return names;
      },
      [](Material& m, const std::vector<std::string>& names) {
        m.Edit().keywords.assign(names.begin(), names.end());
      });
  type.Property(
      "values", [](const Material& m) { return m.state_->values; },
      [](Material& m, ShaderValues values) { m.Edit().values = std::move(values); });
}

Material::Material(std::shared_ptr<Shader> shader) : state_(std::make_shared<MaterialState>()) {
  state_->shader = std::move(shader);
}

std::shared_ptr<Material> Material::FromShader(std::string_view shaderName) {
  return std::make_shared<Material>(RequireShader(shaderName));
}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(shader());
  copy->name = name;
  copy->CopyPropertiesFrom(*this);
  return copy;
}

MaterialState& Material::Edit() {
  // With one snapshot out the count is 2: the snapshot keeps the old state and the material moves
  // on to a copy. With none the count is 1 and the change is made in place.
  if (state_.use_count() > 1) state_ = std::make_shared<MaterialState>(*state_);
  return *state_;
}

void Material::SetShader(std::shared_ptr<Shader> shader) { Edit().shader = std::move(shader); }

int Material::queue() const { return queue_.value_or(shader() ? shader()->queue() : kOpaqueQueue); }

void Material::Set(PropertyId id, ShaderValue value) {
  // Setting an equal value again must not reach `Edit`, which would copy a state that a snapshot
  // holds.
  if (state_->values.Get(id) != value) Edit().values.Set(id, std::move(value));
}

const ShaderValue& Material::Get(PropertyId id) const {
  const ShaderValue& own = state_->values.Get(id);
  return own.isSet() || !shader() ? own : shader()->defaults().Get(id);
}

void Material::SetKeyword(PropertyId keyword, bool on) {
  if (on == HasKeyword(keyword)) return;
  if (on) {
    Edit().keywords.push_back(keyword);
  } else {
    // Erases each occurrence, since a list set through the `keywords` property may name a keyword
    // twice.
    std::erase(Edit().keywords, keyword);
  }
}

bool Material::HasKeyword(PropertyId keyword) const {
  const auto& keywords = state_->keywords;
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

void Material::CopyPropertiesFrom(const Material& other) {
  MaterialState& state = Edit();
  state.values = other.state_->values;
  state.keywords = other.state_->keywords;
  queue_ = other.queue_;
}

}  // namespace engine

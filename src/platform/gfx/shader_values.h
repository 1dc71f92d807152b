// The named values that shaders read: on a material, on one draw, or globally.
#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/math.h"
#include "platform/gfx/texture.h"

namespace engine {

// A name turned into a number: of a shader value, a keyword, a pass tag or a temporary target.
// Making one costs a hash look-up; keep it in a constant where that matters.
class PropertyId {
 public:
  // The empty name.
  PropertyId() = default;
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  const std::string& name() const;
  // Small and dense.
  std::size_t index() const { return index_; }
  bool operator==(const PropertyId&) const = default;

 private:
  unsigned index_ = 0;
};

// One value. Numbers convert to the type that the shader declares; a short vector is filled up
// with zeros.
class ShaderValue {
 public:
  using Storage = std::variant<std::monostate, float, int, Vec4, Mat4, std::vector<float>,
                               std::vector<Vec4>, std::shared_ptr<Texture>>;

  // Not set.
  ShaderValue() = default;
  ShaderValue(float value) : storage_(value) {}
  ShaderValue(int value) : storage_(value) {}
  ShaderValue(const Vec2& value) : storage_(Vec4(value, 0, 0)) {}
  ShaderValue(const Vec3& value) : storage_(Vec4(value, 0)) {}
  ShaderValue(const Vec4& value) : storage_(value) {}
  ShaderValue(const Color& value) : storage_(value.ToVec4()) {}
  ShaderValue(const Mat4& value) : storage_(value) {}
  ShaderValue(std::vector<float> values) : storage_(std::move(values)) {}
  ShaderValue(std::vector<Vec4> values) : storage_(std::move(values)) {}
  // A null texture samples as the shader's default.
  template <std::derived_from<Texture> T>
  ShaderValue(std::shared_ptr<T> texture)
      : storage_(std::shared_ptr<Texture>(std::move(texture))) {}

  bool isSet() const { return storage_.index() != 0; }
  const Storage& storage() const { return storage_; }

  // Each gives zero, nothing or null when the value is of no kind that converts.
  float AsFloat() const;
  int AsInt() const;
  Vec4 AsVector() const;
  Color AsColor() const;
  Mat4 AsMatrix() const;
  std::span<const float> AsFloats() const;
  std::span<const Vec4> AsVectors() const;
  std::shared_ptr<Texture> AsTexture() const;

  bool operator==(const ShaderValue&) const = default;

 private:
  Storage storage_;
};

class ShaderValues {
 public:
  void Set(PropertyId id, ShaderValue value);
  // A value that is not set when there is none.
  const ShaderValue& Get(PropertyId id) const;
  std::span<const std::pair<PropertyId, ShaderValue>> entries() const { return entries_; }

 private:
  std::vector<std::pair<PropertyId, ShaderValue>> entries_;
};

// Values and keywords for every shader. They hold until they are set again.
class ShaderGlobals {
 public:
  static void Set(PropertyId id, ShaderValue value);
  static const ShaderValue& Get(PropertyId id);
  static void SetKeyword(PropertyId keyword, bool on);
  static bool HasKeyword(PropertyId keyword);

  // Unsets every global that points to `texture`, whose content is about to lose its meaning.
  static void Forget(const Texture& texture);
};

template <class T>
struct Codec;

// In files: an object by name, of numbers, lists of up to four numbers, "#rrggbb" colours and
// textures.
template <>
struct Codec<ShaderValues> {
  static void Read(ShaderValues& values, const Json& json, const ReadContext& context);
  static Json Write(const ShaderValues& values);
};

}  // namespace engine

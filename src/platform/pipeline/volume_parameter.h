// The typed values of a volume component.
//
// A parameter is a reference: its copies share one value. On a component of the volume stack that
// gives two ways to write, with different lifetimes:
//
//   fog->Enable.SetValue(true);           // until the next blend, which comes with the next camera
//   fog->Enable = BoolParameter(true);    // for good: the blend only knows the original parameter
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/base/codec.h"
#include "platform/base/error.h"
#include "platform/gfx/texture.h"
#include "platform/pipeline/layer_mask.h"

namespace engine {

class VolumeComponent;

// What the copies of one parameter share.
struct ParameterState {
  virtual ~ParameterState() = default;
  virtual void ResetToDefault() = 0;
  // `target` holds the same type of value.
  virtual void BlendTowards(const ParameterState& target, float weight) = 0;

  bool overrides = false;
};

class VolumeParameter {
 public:
  // Whether the value, in a profile, takes part in the blend.
  bool overrides() const { return state_->overrides; }
  void SetOverrides(bool overrides) { state_->overrides = overrides; }

 protected:
  VolumeParameter(VolumeComponent* owner, std::shared_ptr<ParameterState> state, bool overrides);
  // Declared so that there is no move, which would leave a parameter without a value.
  VolumeParameter(const VolumeParameter&) = default;
  VolumeParameter& operator=(const VolumeParameter&) = default;
  ~VolumeParameter() = default;

  ParameterState& state() const { return *state_; }

 private:
  friend class VolumeComponent;

  std::shared_ptr<ParameterState> state_;
};

// Numbers, vectors and colours blend by weight. Any other value is taken whole.
template <class T>
class Parameter : public VolumeParameter {
 public:
  using Value = T;

  explicit Parameter(T value = T(), bool overrides = false)
      : Parameter(nullptr, std::move(value), overrides) {}
  // A field of the component `owner`, with its default.
  Parameter(VolumeComponent* owner, T value, bool overrides = false)
      : VolumeParameter(owner, std::make_shared<State>(std::move(value)), overrides) {}

  const T& value() const { return typedState().value; }
  const T& operator*() const { return value(); }
  void SetValue(T value) { typedState().Set(std::move(value)); }
  // Sets the value and makes it take part in the blend.
  void Override(T value) {
    SetValue(std::move(value));
    SetOverrides(true);
  }

 protected:
  struct State final : ParameterState {
    explicit State(T initial) : value(initial), fallback(std::move(initial)) {}

    void Set(T next) {
      if constexpr (std::is_arithmetic_v<T>) {
        // In this order a NaN ends up at the minimum.
        if (range) next = std::max(range->first, std::min(next, range->second));
      }
      value = std::move(next);
    }

    void ResetToDefault() override { Set(fallback); }

    void BlendTowards(const ParameterState& target, float weight) override {
      const T& to = static_cast<const State&>(target).value;
      if (weight >= 1) return Set(to);
      if constexpr (std::is_same_v<T, int>) {
        Set(TruncateToInt(value + (static_cast<double>(to) - value) * weight));
      } else if constexpr (requires {
                             requires std::is_same_v<decltype(Lerp(to, to, weight)), T>;
                           }) {
        Set(Lerp(value, to, weight));
      } else {
        Set(to);
      }
    }

    T value;
    T fallback;
    std::optional<std::pair<T, T>> range;
  };

  State& typedState() const { return static_cast<State&>(state()); }
};

// Keeps its value between a minimum and a maximum.
template <class T>
class ClampedParameter : public Parameter<T> {
 public:
  ClampedParameter(T value, T min, T max, bool overrides = false)
      : ClampedParameter(nullptr, value, min, max, overrides) {}
  ClampedParameter(VolumeComponent* owner, T value, T min, T max, bool overrides = false)
      : Parameter<T>(owner, value, overrides) {
    this->typedState().range = {min, max};
    this->SetValue(value);
  }

  T min() const { return Range().first; }
  T max() const { return Range().second; }

 private:
  // Every constructor sets the range, and parameters are never moved.
  const std::pair<T, T>& Range() const {
    const auto& range = this->typedState().range;
    if (!range) throw Error("a clamped volume parameter has lost its range");
    return *range;
  }
};

using BoolParameter = Parameter<bool>;
using IntParameter = Parameter<int>;
using FloatParameter = Parameter<float>;
using ClampedIntParameter = ClampedParameter<int>;
using ClampedFloatParameter = ClampedParameter<float>;
using ColorParameter = Parameter<Color>;
using Vec2Parameter = Parameter<Vec2>;
using Vec3Parameter = Parameter<Vec3>;
using Vec4Parameter = Parameter<Vec4>;
using LayerMaskParameter = Parameter<LayerMask>;
using TextureParameter = Parameter<std::shared_ptr<Texture>>;
using Texture3DParameter = Parameter<std::shared_ptr<Texture3D>>;
using CubeMapParameter = Parameter<std::shared_ptr<TextureCube>>;

extern template class Parameter<bool>;
extern template class Parameter<int>;
extern template class Parameter<float>;
extern template class Parameter<Color>;
extern template class Parameter<std::shared_ptr<Texture>>;

// In a file a parameter is just its value; naming it makes it an override.
template <std::derived_from<VolumeParameter> P>
struct Codec<P> {
  using Value = typename P::Value;

  static void Read(P& parameter, const Json& json, const ReadContext& context) {
    Value value = parameter.value();
    Codec<Value>::Read(value, json, context);
    parameter.Override(std::move(value));
  }
  static Json Write(const P& parameter) { return Codec<Value>::Write(parameter.value()); }
};

}  // namespace engine

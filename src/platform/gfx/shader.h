// Shaders: GLSL ES 3.00 with passes, render state and keyword variants. docs/drawing.md describes
// the file format and the built-in values.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/gfx/shader_values.h"

namespace engine {

class Program;

// Renderers are drawn in the order of their material's queue.
inline constexpr int kBackgroundQueue = 1000;
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;
inline constexpr int kOverlayQueue = 4000;

// A shader's files are told apart by line number, as compilers lose track of source numbers.
inline constexpr std::size_t kLinesPerShaderFile = 10000;

struct RenderState {
  enum class Blend { Off, Alpha, Premultiplied, Add, Multiply, Min, Max };
  enum class Depth { Off, Test, Write };
  enum class Cull { Off, Back, Front };

  Blend blend = Blend::Off;
  Depth depth = Depth::Off;
  Cull cull = Cull::Off;

  bool operator==(const RenderState&) const = default;
};

struct ShaderPass {
  // Says which drawing step uses the pass; "Unlit" when the file gives none.
  PropertyId tag;
  RenderState state;
  std::string vertexCode;
  std::string fragmentCode;
};

class Shader : public Asset {
  ENGINE_CLASS(Shader, Asset)

 public:
  // The built-in shader assets/shaders/NAME.shader, or null when there is none. A shader once
  // found stays loaded.
  static std::shared_ptr<Shader> Find(std::string_view name);
  // Throws for a malformed directive, with the name and the line. The GLSL itself is compiled
  // when a variant is first drawn; a failure is logged once and that variant draws nothing.
  static std::shared_ptr<Shader> Parse(std::string name, std::string_view source);

  Shader();
  ~Shader() override;

  // The name that `Find` takes.
  const std::string& shaderName() const { return shaderName_; }
  int queue() const { return queue_; }
  std::span<const ShaderPass> passes() const { return passes_; }
  // The index of the first pass with this tag.
  std::optional<int> FindPass(PropertyId tag) const;
  std::span<const PropertyId> keywords() const { return keywords_; }
  const ShaderValues& defaults() const { return defaults_; }

  // The program of a pass under the given and the global keywords; null when it does not compile.
  Program* Variant(int pass, std::span<const PropertyId> materialKeywords);

 private:
  friend class ShaderParser;
  struct CompiledVariant;

  std::unique_ptr<Program> Compile(int pass, std::uint64_t keywordMask) const;

  std::string shaderName_;
  int queue_ = kOpaqueQueue;
  std::vector<ShaderPass> passes_;
  std::vector<PropertyId> keywords_;
  ShaderValues defaults_;
  // The shader's own file and its includes, in the order of their line numbers.
  std::vector<std::string> files_;
  std::vector<CompiledVariant> variants_;
};

}  // namespace engine

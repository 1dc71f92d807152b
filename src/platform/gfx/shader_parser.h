// Reads the directives of a shader file and deals its code out to the passes and their stages.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gfx/shader.h"

namespace engine {

inline constexpr std::string_view kShaderFolder = "shaders/";

class ShaderParser {
 public:
  explicit ShaderParser(Shader& shader) : shader_(shader) {}

  void Parse(std::string_view source);

 private:
  enum class Stage { Shared, Vertex, Fragment };
  using Words = std::span<const std::string_view>;

  struct Draft {
    ShaderPass pass;
    std::set<std::pair<std::string, Stage>> included;
  };

  void ReadFile(const std::string& name, std::string_view text);
  void ReadDirective(std::string_view directive, Words arguments);
  void Include(const std::string& name);
  void StartPass(PropertyId tag);
  void AddKeywords(Words keywords);
  void AddCode(std::string_view line);
  Draft& draft() { return drafts_.back(); }

  Shader& shader_;
  // The first is what stands before any "@pass"; every pass starts as a copy of it.
  std::vector<Draft> drafts_{1};
  Stage stage_ = Stage::Shared;
  int includeDepth_ = 0;
};

}  // namespace engine

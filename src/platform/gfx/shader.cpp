/*
 * Loads shaders by name and compiles their passes on demand, one program for each combination of
 * pass and enabled keywords. Parse hands the source to ShaderParser, which fills in the passes,
 * keywords and file names. Variant reduces the active keywords to a bit mask, searches the
 * variants made so far and calls Compile on a miss.
 */
#include "platform/gfx/shader.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/assets/built_in_resources.h"
#include "platform/base/describe.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/gfx/program.h"
#include "platform/gfx/shader_parser.h"

namespace engine {
namespace {

// Takes off the folder that Find puts in front of a name.
const AssetImporter kImporter(".shader", Shader::StaticType(), [](const AssetFile& file) {
  const std::size_t skip = file.path.starts_with(kShaderFolder) ? kShaderFolder.size() : 0;
  return Shader::Parse(file.path.substr(skip), AsText(file.bytes));
});

}  // namespace

ENGINE_DESCRIBE(Shader) {}

struct Shader::CompiledVariant {
  int pass;
  // Bit i stands for keywords_[i].
  std::uint64_t keywords;
  // Null when it did not compile.
  std::unique_ptr<Program> program;
};

// Defined here because destroying the variants needs the complete CompiledVariant and Program
// types, which the header only declares.
Shader::Shader() = default;
Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  auto shader = BuiltIn().Load<Shader>(fmt::format("{}{}", kShaderFolder, name));
  // Only successes are kept, so an unknown name is searched for again at each call.
  if (shader) loaded.emplace(name, shader);
  return shader;
}

std::shared_ptr<Shader> Shader::Parse(std::string name, std::string_view source) {
  auto shader = std::make_shared<Shader>();
  shader->name = name;
  shader->shaderName_ = std::move(name);
  ShaderParser(*shader).Parse(source);
  return shader;
}

std::optional<int> Shader::FindPass(PropertyId tag) const {
  for (int index = 0; index < std::ssize(passes_); ++index) {
    if (passes_[index].tag == tag) return index;
  }
  return std::nullopt;
}

Program* Shader::Variant(int pass, std::span<const PropertyId> materialKeywords) {
  if (pass < 0 || pass >= std::ssize(passes_))
    throw Error("the shader {} has no pass {}", shaderName_, pass);
  // With the keywords A, B and C, A on the material and C set globally give binary 101, or 5.
  // Keywords that the shader does not declare have no effect. The parser's limit of 64 keeps the
  // shift in range.
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < keywords_.size(); ++i) {
    const bool onMaterial =
        std::count(materialKeywords.begin(), materialKeywords.end(), keywords_[i]) > 0;
    if (onMaterial || ShaderGlobals::HasKeyword(keywords_[i])) mask |= std::uint64_t{1} << i;
  }
  for (const CompiledVariant& variant : variants_) {
    if (variant.pass == pass && variant.keywords == mask) return variant.program.get();
  }
  // A null program is stored too, which prevents a failed variant from being compiled and logged
  // again. The returned pointer survives growth of the vector, since the programs themselves live
  // on the heap.
  return variants_.emplace_back(pass, mask, Compile(pass, mask)).program.get();
}

std::unique_ptr<Program> Shader::Compile(int pass, std::uint64_t keywordMask) const {
  // GLSL requires the version before anything else but comments and white space, so the defines
  // follow it and precede the pass's code.
  std::string head = "#version 300 es\n";
  for (std::size_t i = 0; i < keywords_.size(); ++i) {
    if (keywordMask >> i & 1) head += fmt::format("#define {} 1\n", keywords_[i].name());
  }
  ++deviceCounters.shaderCompiles;
  try {
    return std::make_unique<Program>(head + passes_[pass].vertexCode,
                                     head + passes_[pass].fragmentCode, files_);
  } catch (const Error& error) {
    ++deviceCounters.shaderFailures;
    LogError("the shader {} does not compile in pass {}: {}", shaderName_, pass, error.what());
    return nullptr;
  }
}

}  // namespace engine

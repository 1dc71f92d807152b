/*
 * Turns the text of a shader file into the passes, keywords, default values and queue of a Shader.
 * Parse reads the prelude and then the source; ReadFile sends lines that start with '@' to
 * ReadDirective and the others to AddCode, which appends them to the current draft by stage. The
 * first draft gathers what precedes any pass, StartPass copies it, and Parse finally moves the
 * copies into the shader. Includes re-enter ReadFile, and #line directives keep compiler messages
 * traceable to a file and line.
 */
#include "platform/gfx/shader_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "platform/assets/built_in_resources.h"
#include "platform/base/error.h"

namespace engine {
namespace {

// Variants hold their keywords as the bits of one 64-bit mask.
constexpr std::size_t kMaxKeywords = 64;
constexpr int kMaxIncludeDepth = 16;
constexpr std::string_view kUntagged = "Unlit";

// The words of a line, up to a comment.
std::vector<std::string_view> WordsOf(std::string_view line) {
  constexpr std::string_view kSpace = " \t\r";
  line = line.substr(0, line.find("//"));
  std::vector<std::string_view> words;
  for (std::size_t start = line.find_first_not_of(kSpace); start != std::string_view::npos;) {
    // At the last word `end` is npos: substr then takes the rest, and the next search finds
    // nothing, which ends the loop.
    const std::size_t end = line.find_first_of(kSpace, start);
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kSpace, end);
  }
  return words;
}

std::string_view Only(std::span<const std::string_view> arguments) {
  if (arguments.size() != 1) throw Error("expected one word, found {}", arguments.size());
  return arguments.front();
}

// `names` are in the order of the enumeration.
template <class Enum>
Enum Choice(std::string_view word, std::initializer_list<std::string_view> names) {
  const auto* found = std::find(names.begin(), names.end(), word);
  if (found == names.end()) throw Error("\"{}\" is none of: {}", word, fmt::join(names, ", "));
  // The position becomes the enumerator, so a change to an enumeration's order must be repeated in
  // the list of names at the call.
  return static_cast<Enum>(found - names.begin());
}

template <class T>
T Number(std::string_view word) {
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be consumed: "12" passes, while "12px" stops at 'p' and throws.
  if (error != std::errc() || end != word.data() + word.size())
    throw Error("\"{}\" is neither a known word nor a number", word);
  return number;
}

int QueueOf(std::string_view word) {
  if (word == "background") return kBackgroundQueue;
  if (word == "opaque") return kOpaqueQueue;
  if (word == "transparent") return kTransparentQueue;
  if (word == "overlay") return kOverlayQueue;
  return Number<int>(word);
}

// One number stays a float; two to four become a vector filled up with zeros, so "1 0.5" gives (1,
// 0.5, 0, 0). ReadDirective has already limited the words to four, which keeps the index inside
// the vector.
ShaderValue DefaultOf(std::span<const std::string_view> words) {
  static const auto grey = std::make_shared<Texture2D>(Image(1, 1, {128, 128, 128, 255}));
  static const auto clear = std::make_shared<Texture2D>();
  if (words.front() == "white") return Texture2D::White();
  if (words.front() == "black") return Texture2D::Black();
  if (words.front() == "grey") return grey;
  if (words.front() == "clear") return clear;
  if (words.size() == 1) return Number<float>(words.front());
  Vec4 vector(0);
  for (int i = 0; i < std::ssize(words); ++i) vector[i] = Number<float>(words[i]);
  return vector;
}

}  // namespace

void ShaderParser::Parse(std::string_view source) {
  // Read before the source, while only the shared draft exists, so every pass inherits its code.
  Include("prelude");
  ReadFile(shader_.shaderName_ + ".shader", source);
  // A file without "@pass" still yields one pass, made of all its code.
  if (drafts_.size() == 1) StartPass(kUntagged);
  for (Draft& finished : std::span(drafts_).subspan(1)) {
    if (finished.pass.vertexCode.find("void main") == std::string::npos)
      finished.pass.vertexCode += "void main() { StandardVertex(); }\n";
    shader_.passes_.push_back(std::move(finished.pass));
  }
}

void ShaderParser::ReadFile(const std::string& name, std::string_view text) {
  const std::size_t firstLine = shader_.files_.size() * kLinesPerShaderFile;
  shader_.files_.push_back(name);
  AddCode(fmt::format("#line {}", firstLine + 1));
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a newline, and the minimum keeps the removal within the text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (!line.starts_with('@')) {
      AddCode(line);
      continue;
    }
    try {
      const std::vector<std::string_view> words = WordsOf(line);
      // There is at least one word, as the line starts with '@'.
      ReadDirective(words.front(), Words(words).subspan(1));
    } catch (const Error& error) {
      // Each level of inclusion adds its own place in front, so an error inside an include reads
      // like "A.shader:3: include/b.glsl:5: ...".
      throw Error("{}:{}: {}", name, number, error.what());
    }
    AddCode(fmt::format("#line {}", firstLine + number + 1));
  }
}

void ShaderParser::ReadDirective(std::string_view directive, Words arguments) {
  // State set before any "@pass" lands in the shared draft and is inherited. StartPass may
  // reallocate drafts_, so this reference must not be used after it.
  RenderState& state = draft().pass.state;
  if (directive == "@shared" || directive == "@vertex" || directive == "@fragment") {
    stage_ = Choice<Stage>(directive, {"@shared", "@vertex", "@fragment"});
  } else if (directive == "@pass") {
    StartPass(arguments.empty() ? kUntagged : Only(arguments));
  } else if (directive == "@include") {
    Include(std::string(Only(arguments)));
  } else if (directive == "@blend") {
    state.blend = Choice<RenderState::Blend>(
        Only(arguments), {"off", "alpha", "premultiplied", "add", "multiply", "min", "max"});
  } else if (directive == "@depth") {
    state.depth = Choice<RenderState::Depth>(Only(arguments), {"off", "test", "write"});
  } else if (directive == "@cull") {
    state.cull = Choice<RenderState::Cull>(Only(arguments), {"off", "back", "front"});
  } else if (directive == "@queue") {
    shader_.queue_ = QueueOf(Only(arguments));
  } else if (directive == "@keywords") {
    AddKeywords(arguments);
  } else if (directive == "@default") {
    if (arguments.size() < 2 || arguments.size() > 5)
      throw Error("expected a name and one to four values");
    shader_.defaults_.Set(arguments.front(), DefaultOf(arguments.subspan(1)));
  } else {
    throw Error("there is no directive {}", directive);
  }
}

void ShaderParser::Include(const std::string& name) {
  auto& included = draft().included;
  // A file counts once per stage, and one included as shared serves both stages. Included under
  // "@vertex" and then "@fragment", it is read twice, once for each. Recording it before it is
  // read also ends a cycle within the same draft and stage.
  if (included.contains({name, Stage::Shared}) || !included.emplace(name, stage_).second) return;
  if (includeDepth_ == kMaxIncludeDepth) throw Error("{} keeps including itself", name);
  const std::string path = "include/" + name + ".glsl";
  const std::optional<Bytes> text = BuiltIn().ReadFile(std::string(kShaderFolder) + path);
  if (!text) throw Error("there is no file {}{}", kShaderFolder, path);

  // The included file may switch stages; the lines after the "@include" continue in the stage they
  // were in.
  const Stage stage = stage_;
  ++includeDepth_;
  ReadFile(path, AsText(*text));
  --includeDepth_;
  stage_ = stage;
}

void ShaderParser::StartPass(PropertyId tag) {
  // Copies code, render state and the set of includes, so a pass does not read again what the
  // shared part included. push_back handles an element of its own vector even when it grows.
  drafts_.push_back(drafts_.front());
  draft().pass.tag = tag;
  stage_ = Stage::Shared;
}

void ShaderParser::AddKeywords(Words keywords) {
  auto& known = shader_.keywords_;
  for (const PropertyId keyword : keywords) {
    // A keyword's position is its bit in the variant mask, so repeats must not take a second
    // place.
    if (std::find(known.begin(), known.end(), keyword) == known.end()) known.push_back(keyword);
  }
  if (known.size() > kMaxKeywords) throw Error("a shader has at most {} keywords", kMaxKeywords);
}

void ShaderParser::AddCode(std::string_view line) {
  // Shared code passes both tests and goes to both stages.
  if (stage_ != Stage::Fragment) draft().pass.vertexCode.append(line) += '\n';
  if (stage_ != Stage::Vertex) draft().pass.fragmentCode.append(line) += '\n';
}

}  // namespace engine

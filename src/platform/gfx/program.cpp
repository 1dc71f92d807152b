/*
 * Builds a GL program from two shader sources and feeds its uniforms before a draw. The
 * constructor compiles, links and lists the active uniforms once, giving each sampler a texture
 * unit of its own. `Use` walks that list: matrices and tint come from the draw inputs, and other
 * values from `Find`, which asks the draw's own values, the material, the globals and the shader's
 * defaults in turn. Plain uniforms remember what was last sent and skip repeats, while textures
 * are bound on each use because programs share the units.
 */
#include "platform/gfx/program.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "platform/base/error.h"

namespace engine {
namespace {

const PropertyId kMainTex = "_MainTex";
const PropertyId kSceneDepth = "_SceneDepth";
const PropertyId kObjectToWorld = "_ObjectToWorld";
const PropertyId kObjectToClip = "_ObjectToClip";
const PropertyId kTint = "_Tint";

// The size of the log buffers, including the closing zero; GL cuts a longer log to fit.
constexpr std::size_t kLongestMessage = 1024;

// Turns the "0:20004" that starts a line of the compiler's into "file:4".
std::string WithFileName(std::string_view line, std::span<const std::string> files) {
  constexpr std::string_view kSource = "0:";
  if (!line.starts_with(kSource)) return std::string(line);
  std::size_t number = 0;
  const char* end = line.data() + line.size();
  const char* rest = std::from_chars(line.data() + kSource.size(), end, number).ptr;
  if (number / kLinesPerShaderFile >= files.size()) return std::string(line);
  return fmt::format("{}:{}{}", files[number / kLinesPerShaderFile], number % kLinesPerShaderFile,
                     std::string_view(rest, end));
}

std::string OneLine(std::string_view log, std::span<const std::string> files) {
  std::string message;
  while (!log.empty()) {
    const std::string_view line = log.substr(0, log.find('\n'));
    // The step takes the newline too, and is capped because the last line may have none: for "b"
    // alone it is 1, not 2.
    log.remove_prefix(std::min(line.size() + 1, log.size()));
    if (!line.empty()) message += (message.empty() ? "" : "; ") + WithFileName(line, files);
  }
  return message;
}

void CompileInto(GLuint program, GLenum stage, const std::string& source,
                 std::span<const std::string> files) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  // Attaching must come before deleting. An unattached shader would vanish at once, and its status
  // and log could not be read below.
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program.

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, kLongestMessage> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw Error("{}", OneLine(log.data(), files));
}

bool IsSampler(GLenum type) {
  return type == GL_SAMPLER_2D || type == GL_SAMPLER_3D || type == GL_SAMPLER_CUBE;
}

// A sampler needs a texture of its own shape, so there is a white one for each sampler type that
// `IsSampler` accepts. The 3D and cube textures are made from the 2D one's image on the first call
// and then kept.
Texture& WhiteTexture(GLenum samplerType) {
  static const Image white = Texture2D::White()->image();
  static const auto solid = std::make_shared<Texture3D>(white);
  static const auto cube = std::make_shared<TextureCube>(white);
  if (samplerType == GL_SAMPLER_3D) return *solid;
  if (samplerType == GL_SAMPLER_CUBE) return *cube;
  return *Texture2D::White();
}

const ShaderValue& Find(PropertyId id, const DrawInputs& inputs) {
  if (inputs.values) {
    if (const ShaderValue& value = inputs.values->Get(id); value.isSet()) return value;
  }
  if (const ShaderValue& value = inputs.material.values.Get(id); value.isSet()) return value;
  // A global main texture would show on every object that has none of its own.
  if (const ShaderValue& value = ShaderGlobals::Get(id); value.isSet() && id != kMainTex)
    return value;
  // This may be unset as well, so callers have to cope with a value that holds nothing.
  return inputs.material.shader->defaults().Get(id);
}

// The whole array, so that nothing is left over from a longer list.
template <class T>
std::vector<T> Padded(std::span<const T> values, GLint count) {
  // GL reads exactly `count` elements from the result. For a count of 4, two values gain two zeros
  // and six lose their last two.
  std::vector<T> padded(values.begin(), values.end());
  padded.resize(count, T(0));
  return padded;
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource,
                 std::span<const std::string> files) {
  // Comes first because the shaders are attached to it. If a step below throws, this finished
  // member is still destroyed, which queues the program for deletion.
  object_.Ensure();
  CompileInto(object_.id(), GL_VERTEX_SHADER, vertexSource, files);
  CompileInto(object_.id(), GL_FRAGMENT_SHADER, fragmentSource, files);
  glLinkProgram(object_.id());
  GLint linked = GL_FALSE;
  glGetProgramiv(object_.id(), GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, kLongestMessage> log{};
    glGetProgramInfoLog(object_.id(), log.size(), nullptr, log.data());
    throw Error("{}", OneLine(log.data(), files));
  }
  FindUniforms();
}

void Program::FindUniforms() {
  // `glUniform1i` below acts on the program in use, so this one has to be current.
  glUseProgram(object_.id());
  GLint total = 0;
  glGetProgramiv(object_.id(), GL_ACTIVE_UNIFORMS, &total);
  GLint nextUnit = 0;
  for (GLint index = 0; index < total; ++index) {
    std::array<char, 256> buffer{};
    Uniform uniform{.unit = -1};
    glGetActiveUniform(object_.id(), index, buffer.size(), nullptr, &uniform.count, &uniform.type,
                       buffer.data());
    const std::string_view name = buffer.data();
    // GL reports an array as "name[0]". The id drops the bracket to match the plain property name,
    // while the location is asked for with the full name.
    uniform.id = name.substr(0, name.find('['));
    uniform.location = glGetUniformLocation(object_.id(), buffer.data());
    // The first sampler gets unit 0, the next 1, and so on. The program keeps these numbers, so
    // they are sent once; other uniforms stay at -1, by which `Use` tells them apart.
    if (IsSampler(uniform.type)) glUniform1i(uniform.location, uniform.unit = nextUnit++);
    uniforms_.push_back(std::move(uniform));
  }
}

void Program::Use(const DrawInputs& inputs) {
  glUseProgram(object_.id());
  for (Uniform& uniform : uniforms_) {
    if (uniform.unit >= 0) {
      BindTexture(uniform, inputs);
    } else if (uniform.id == kObjectToClip) {
      Send(uniform, inputs.objectToClip);
    } else if (uniform.id == kObjectToWorld) {
      Send(uniform, inputs.objectToWorld);
    } else if (uniform.id == kTint) {
      Send(uniform, inputs.tint);
    } else {
      Send(uniform, Find(uniform.id, inputs));
    }
  }
}

void Program::BindTexture(const Uniform& uniform, const DrawInputs& inputs) {
  glActiveTexture(GL_TEXTURE0 + uniform.unit);
  // The scene's depth comes as a bare GL name, not as a `Texture`, so it bypasses the choice
  // below. When it is 0 the uniform is looked up like the others.
  if (uniform.id == kSceneDepth && inputs.sceneDepth != 0)
    return glBindTexture(GL_TEXTURE_2D, inputs.sceneDepth);

  Texture& white = WhiteTexture(uniform.type);
  const auto usable = [&](const Texture* texture) {
    // Sampling the texture that is being drawn into is undefined in GL, and a sampler cannot read
    // a texture of another shape.
    return texture && texture != inputs.target && texture->shape() == white.shape();
  };
  // The draw's main texture goes before anything `Find` would give. If the texture chosen is
  // unusable, the shader's default is tried and then white; an unusable main texture does not lead
  // back to `Find`.
  Texture* texture = uniform.id == kMainTex ? inputs.mainTexture : nullptr;
  if (!texture) texture = Find(uniform.id, inputs).AsTexture().get();
  if (!usable(texture))
    texture = inputs.material.shader->defaults().Get(uniform.id).AsTexture().get();
  (usable(texture) ? *texture : white).Bind();
}

void Program::Send(Uniform& uniform, const ShaderValue& value) {
  // GL keeps uniform values with the program, even while another is in use, so an equal value is
  // already there.
  if (value == uniform.sent) return;
  if (uniform.count > 1 && uniform.type != GL_FLOAT && uniform.type != GL_FLOAT_VEC4)
    throw Error("the uniform {} is an array of neither float nor vec4", uniform.id.name());
  uniform.sent = value;
  const GLint at = uniform.location;
  const Vec4 vector = value.AsVector();
  // Either side can make it a list. A list of floats sent to a single float is cut by `Padded` to
  // its first element, and an empty one sent to an array of 4 becomes four zeros.
  const bool isList = uniform.count > 1 || !value.AsFloats().empty() || !value.AsVectors().empty();
  switch (uniform.type) {
    case GL_FLOAT:
      if (!isList) return glUniform1f(at, vector.x);
      return glUniform1fv(at, uniform.count, Padded(value.AsFloats(), uniform.count).data());
    case GL_FLOAT_VEC4:
      if (!isList) return glUniform4fv(at, 1, &vector.x);
      return glUniform4fv(at, uniform.count, &Padded(value.AsVectors(), uniform.count).front().x);
    case GL_FLOAT_VEC2:
      // The pointer leads to the vector's components in a row, of which GL takes as many as the
      // type has: x and y here, and z as well for a vec3.
      return glUniform2fv(at, 1, &vector.x);
    case GL_FLOAT_VEC3:
      return glUniform3fv(at, 1, &vector.x);
    case GL_INT:
    case GL_BOOL:
      return glUniform1i(at, value.AsInt());
    case GL_FLOAT_MAT4: {
      const Mat4 matrix = value.AsMatrix();
      return glUniformMatrix4fv(at, 1, GL_FALSE, &matrix[0].x);
    }
    default:
      throw Error("the uniform {} is of a type that cannot be set (GL type {:#x})",
                  uniform.id.name(), uniform.type);
  }
}

}  // namespace engine

// One compiled variant of a shader pass. For this folder's sources only.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/gfx/commands.h"
#include "platform/gfx/gl.h"

namespace engine {

// Everything that the uniforms of one draw are looked up in.
struct DrawInputs {
  const MaterialState& material;
  Mat4 objectToWorld{1};
  Mat4 objectToClip{1};
  Color tint{1, 1, 1, 1};
  Texture* mainTexture = nullptr;
  const ShaderValues* values = nullptr;
  // What is being drawn into, and must not be sampled.
  const Texture* target = nullptr;
  // The GL texture of the camera's depth buffer; 0 when it cannot be sampled.
  GLuint sceneDepth = 0;
};

class Program {
 public:
  // Throws the compiler's message on one line, with the places in `files` spelt out.
  Program(const std::string& vertexSource, const std::string& fragmentSource,
          std::span<const std::string> files);

  // Makes the program current and gives each uniform its value.
  void Use(const DrawInputs& inputs);

 private:
  struct Uniform {
    PropertyId id;
    GLint location;
    GLenum type;
    GLint count;
    // Of a sampler; -1 for the others.
    GLint unit;
    // What the program holds, so that an unchanged value is not sent again.
    ShaderValue sent;
  };

  void FindUniforms();
  static void BindTexture(const Uniform& uniform, const DrawInputs& inputs);
  static void Send(Uniform& uniform, const ShaderValue& value);

  GlObject object_{GlObject::Kind::Program};
  std::vector<Uniform> uniforms_;
};

}  // namespace engine

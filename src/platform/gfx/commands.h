// The commands that a command buffer holds, as plain data.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/gfx/material.h"
#include "platform/gfx/mesh.h"
#include "platform/gfx/render_texture.h"

namespace engine {

// Names a texture for a command; it is looked up when the command runs.
class TargetId {
 public:
  // The colour target of the camera being rendered; outside a camera, the screen.
  TargetId() = default;
  static TargetId Camera() { return {}; }
  // The temporary target last taken under this name.
  TargetId(PropertyId temporary) : temporary_(temporary) {}
  TargetId(const char* temporary) : temporary_(temporary) {}
  // Only a render texture can be drawn into. Null stands for a black texture.
  template <std::derived_from<Texture> T>
  TargetId(std::shared_ptr<T> texture) : texture_(std::move(texture)) {
    if (!texture_) texture_ = Texture2D::Black();
  }

  bool isCamera() const { return !texture_ && temporary_ == PropertyId(); }
  PropertyId temporary() const { return temporary_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  bool operator==(const TargetId&) const = default;

 private:
  PropertyId temporary_;
  std::shared_ptr<Texture> texture_;
};

// As a pass index: every pass of the material, in order.
inline constexpr int kAllPasses = -1;

// What belongs to one draw and not to its material.
struct DrawOptions {
  int pass = kAllPasses;
  IndexRange range;
  // Replaces the material's "_MainTex" when set.
  std::shared_ptr<Texture> texture;
  // "_Tint"; the standard vertex stage multiplies the vertex colours by it.
  Color tint{1, 1, 1, 1};
  // Replace the material's values of the same names.
  std::shared_ptr<const ShaderValues> values;
};

namespace command {

struct TakeTemporary {
  PropertyId name;
  TargetDescriptor descriptor;
};
struct ReleaseTemporary {
  PropertyId name;
};
struct SetTarget {
  TargetId target;
};
struct Clear {
  std::optional<Color> color;
  bool depth;
};
struct Blit {
  TargetId source;
  TargetId destination;
  // Null for a plain copy.
  std::shared_ptr<const MaterialState> material;
  int pass;
};
struct DrawMesh {
  std::shared_ptr<Mesh> mesh;
  Mat4 objectToWorld;
  std::shared_ptr<const MaterialState> material;
  DrawOptions options;
};
struct SetGlobal {
  PropertyId name;
  ShaderValue value;
};
struct Publish {
  PropertyId name;
  TargetId target;
};
struct SetKeyword {
  PropertyId keyword;
  bool on;
};
struct BeginScope {
  std::string name;
};
struct EndScope {};

}  // namespace command

using Command =
    std::variant<command::TakeTemporary, command::ReleaseTemporary, command::SetTarget,
                 command::Clear, command::Blit, command::DrawMesh, command::SetGlobal,
                 command::Publish, command::SetKeyword, command::BeginScope, command::EndScope>;

// One line, for error messages and tests:
//
//     take Half 539x359 R8 bilinear       take Full 1079x719 Default point depth 24
//     release Half                        target camera
//     clear (0, 0, 0, 1) depth            blit camera -> Half     blit Half -> texture 64x64
//     blit Half -> camera with Effects/Blur pass 1                draw Scene/Lit pass 0
//     global _Power = 0.5                 publish _Mask = Half    keyword USE_FOG on
//     begin Shadows                       end
std::string ToText(const Command& command);

}  // namespace engine

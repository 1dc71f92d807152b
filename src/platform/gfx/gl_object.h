// Ownership of one OpenGL object, for the classes of this folder.
#pragma once

#include <cstdint>

namespace engine {

// Empty until `Ensure`. It may be destroyed on any thread and at any time: the object is deleted
// by the device when it next runs.
class GlObject {
 public:
  enum class Kind { Texture, Framebuffer, Buffer, VertexArray, Program };

  explicit GlObject(Kind kind) : kind_(kind) {}
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject();

  // Creates the object unless it exists, and says whether it did so.
  bool Ensure();
  std::uint32_t id() const { return id_; }

  static void DeleteAbandoned();

 private:
  Kind kind_;
  std::uint32_t id_ = 0;
};

}  // namespace engine

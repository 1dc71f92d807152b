// A list of drawing commands. Recording touches no GL state; Device::Execute runs the list.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/commands.h"

namespace engine {

class CommandBuffer {
 public:
  struct ReturnToPool {
    void operator()(CommandBuffer* buffer) const;
  };
  // Goes back to the pool, with its memory, at the end of its scope.
  using Pooled = std::unique_ptr<CommandBuffer, ReturnToPool>;

  // An empty buffer from the pool.
  static Pooled Take(std::string_view name = {});
  explicit CommandBuffer(std::string name = {});
  ~CommandBuffer();

  const std::string& name() const { return name_; }
  std::span<const Command> commands() const { return commands_; }
  // Forgets the commands.
  void Reset();

  // The target lives until it is released, by this buffer or a later one, or else until the
  // camera ends. Taking a name that is in use hides the earlier target until the later one is
  // released; releasing a name that is not in use does nothing.
  void TakeTemporary(PropertyId name, const TargetDescriptor& descriptor);
  void ReleaseTemporary(PropertyId name);

  // Where clears and meshes go from here on.
  void SetTarget(TargetId target);
  // Clears the colour when one is given, and depth and stencil when `depth` is set.
  void Clear(std::optional<Color> color, bool depth = false);

  // Stretches `source` over all of `destination`. The two may be the same. A blit ignores depth
  // and leaves the current target as it is.
  void Blit(TargetId source, TargetId destination);
  // The same through `material`, as it is now, with `source` as its "_MainTex".
  void Blit(TargetId source, TargetId destination, const Material& material, int pass = kAllPasses);

  // Draws with the material as it is now and the mesh as it is when the buffer runs.
  void DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& objectToWorld, const Material& material,
                DrawOptions options = {});

  void SetGlobal(PropertyId name, ShaderValue value);
  // Points the global texture `name` to `target`. After a temporary target is released the global
  // keeps its picture until the pool needs the texture for something else, and is unset then.
  void Publish(PropertyId name, TargetId target);
  void SetKeyword(PropertyId keyword, bool on);

  // Names a stretch of commands in error messages.
  void BeginScope(std::string name);
  void EndScope();

 private:
  std::string name_;
  std::vector<Command> commands_;
};

}  // namespace engine

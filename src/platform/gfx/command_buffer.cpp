/*
 * Records drawing commands as plain values and recycles the buffers that hold them. Take moves a
 * buffer out of a process-wide pool into a handle whose deleter empties it and puts it back. Each
 * recording method appends one command and touches no GL state, so the order of calls is the order
 * in which the commands later run. Materials are stored as snapshots, while meshes stay shared.
 * The pool has no lock, so taking and returning belong on one thread.
 */
#include "platform/gfx/command_buffer.h"

#include <utility>

#include "platform/base/error.h"

namespace engine {
namespace {

// Never destroyed: a static object may hold a pooled buffer until the process exits.
std::vector<std::unique_ptr<CommandBuffer>>& pool() {
  static auto* const buffers = new std::vector<std::unique_ptr<CommandBuffer>>;
  return *buffers;
}

}  // namespace

void CommandBuffer::ReturnToPool::operator()(CommandBuffer* buffer) const {
  // Clearing here drops the textures, meshes and material snapshots that the commands kept alive,
  // so a buffer waiting in the pool holds none. The vector keeps its capacity for the next user.
  buffer->Reset();
  pool().emplace_back(buffer);
}

CommandBuffer::Pooled CommandBuffer::Take(std::string_view name) {
  if (pool().empty()) pool().push_back(std::make_unique<CommandBuffer>());
  // The pool's pointers have the default deleter, so ownership passes through a raw pointer. That
  // leaves a null last slot, which must be popped before anyone else takes from the pool.
  Pooled buffer(pool().back().release());
  pool().pop_back();
  buffer->name_ = name;
  return buffer;
}

CommandBuffer::CommandBuffer(std::string name) : name_(std::move(name)) {}
CommandBuffer::~CommandBuffer() = default;

void CommandBuffer::Reset() { commands_.clear(); }

void CommandBuffer::TakeTemporary(PropertyId name, const TargetDescriptor& descriptor) {
  commands_.emplace_back(command::TakeTemporary{name, descriptor});
}

void CommandBuffer::ReleaseTemporary(PropertyId name) {
  commands_.emplace_back(command::ReleaseTemporary{name});
}

void CommandBuffer::SetTarget(TargetId target) {
  commands_.emplace_back(command::SetTarget{std::move(target)});
}

void CommandBuffer::Clear(std::optional<Color> color, bool depth) {
  commands_.emplace_back(command::Clear{color, depth});
}

void CommandBuffer::Blit(TargetId source, TargetId destination) {
  // The null material marks a plain copy; the executor puts its own copy material in its place.
  commands_.emplace_back(
      command::Blit{std::move(source), std::move(destination), nullptr, kAllPasses});
}

void CommandBuffer::Blit(TargetId source, TargetId destination, const Material& material,
                         int pass) {
  commands_.emplace_back(
      command::Blit{std::move(source), std::move(destination), material.Snapshot(), pass});
}

void CommandBuffer::DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& objectToWorld,
                             const Material& material, DrawOptions options) {
  // Checked while recording, because the executor dereferences the mesh without a test.
  if (!mesh) throw Error("{}: there is no mesh to draw", name_);
  commands_.emplace_back(
      command::DrawMesh{std::move(mesh), objectToWorld, material.Snapshot(), std::move(options)});
}

void CommandBuffer::SetGlobal(PropertyId name, ShaderValue value) {
  commands_.emplace_back(command::SetGlobal{name, std::move(value)});
}

void CommandBuffer::Publish(PropertyId name, TargetId target) {
  commands_.emplace_back(command::Publish{name, std::move(target)});
}

void CommandBuffer::SetKeyword(PropertyId keyword, bool on) {
  commands_.emplace_back(command::SetKeyword{keyword, on});
}

void CommandBuffer::BeginScope(std::string name) {
  commands_.emplace_back(command::BeginScope{std::move(name)});
}

void CommandBuffer::EndScope() { commands_.emplace_back(command::EndScope{}); }

}  // namespace engine

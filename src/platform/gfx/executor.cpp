/*
 * Carries out commands as GL calls. Run dispatches each command to the matching Do overload, which
 * either changes the state kept for later commands or ends in Draw. Target names are resolved only
 * when a command runs, so the same TargetId can mean different textures over time. Mesh draws use
 * the current target, while blits bind their own destination and leave the current target alone. A
 * command that cannot run throws, and Device::Execute catches that.
 */
#include "platform/gfx/executor.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/gfx/gl.h"
#include "platform/gfx/program.h"
#include "platform/gfx/shapes.h"
#include "platform/gfx/target_pool.h"

namespace engine {
namespace {

const PropertyId kCameraViewProjection = "_CameraViewProjection";

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Min and Max need no factors because GL ignores them for those equations, and Off has blending
// disabled.
void ApplyBlend(RenderState::Blend blend) {
  using enum RenderState::Blend;
  Switch(GL_BLEND, blend != Off);
  glBlendEquation(blend == Min ? GL_MIN : blend == Max ? GL_MAX : GL_FUNC_ADD);
  switch (blend) {
    case Alpha:
      // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
      // 0.5 = 0.75, where the colour factors would give 0.5.
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                 GL_ONE_MINUS_SRC_ALPHA);
    case Premultiplied:
      return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Add:
      // The factors zero and one keep the target's alpha as it was; Multiply does the same.
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case Multiply:
      return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    default:
      return;
  }
}

// Sets each of these states every time, on or off, because GL keeps whatever the previous pass
// left.
void ApplyState(const RenderState& state) {
  ApplyBlend(state.blend);
  Switch(GL_DEPTH_TEST, state.depth != RenderState::Depth::Off);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.depth == RenderState::Depth::Write);
  Switch(GL_CULL_FACE, state.cull != RenderState::Cull::Off);
  glCullFace(state.cull == RenderState::Cull::Front ? GL_FRONT : GL_BACK);
}

// Draws into the bound framebuffer, once for each of the passes that `pass` stands for.
void Draw(Mesh& mesh, IndexRange range, const DrawInputs& inputs, int pass) {
  const int total = static_cast<int>(mesh.indices().size());
  // A negative count means "to the end": with 36 indices and a start of 6 it becomes 30. A start
  // past the end gives a negative result, which the next check rejects. The check subtracts
  // instead of adding start and count, so large values cannot overflow.
  const int count = range.count < 0 ? total - std::max(range.first, 0) : range.count;
  if (range.first < 0 || count < 0 || count > total - range.first)
    throw Error("{} indices from {} on reach outside a mesh of {}", count, range.first, total);
  if (count == 0 || !inputs.material.shader) return;

  // A mirroring transform turns the triangles over.
  glFrontFace(glm::determinant(glm::mat3(inputs.objectToWorld)) < 0 ? GL_CCW : GL_CW);
  mesh.Bind();
  Shader& shader = *inputs.material.shader;
  // With three passes, kAllPasses runs 0 to 2, while a pass of 1 runs only that one.
  const int last = pass == kAllPasses ? static_cast<int>(shader.passes().size()) - 1 : pass;
  for (int index = pass == kAllPasses ? 0 : pass; index <= last; ++index) {
    Program* program = shader.Variant(index, inputs.material.keywords);
    // A pass without a program is skipped and not counted; the remaining passes are still drawn.
    if (!program) continue;
    program->Use(inputs);
    ApplyState(shader.passes()[index].state);
    // The offset is in bytes: a start of index 6 becomes 24, at four bytes an index.
    glDrawElements(mesh.topology == Topology::Lines ? GL_LINES : GL_TRIANGLES, count,
                   GL_UNSIGNED_INT, BufferOffset(range.first * sizeof(std::uint32_t)));
    ++deviceCounters.drawCalls;
  }
}

Mesh& ClipSpaceQuad() {
  static const std::shared_ptr<Mesh> quad = [] {
    auto mesh = MakeShape(MeshShape::Quad);
    // Clip space runs from -1 to 1, so the corners have to land there for a blit to cover its
    // whole destination.
    for (Vertex& vertex : mesh->EditVertices()) vertex.position *= 2;
    return mesh;
  }();
  return *quad;
}

const MaterialState& PlainCopy() {
  static const auto copy = Material::FromShader("Engine/Copy")->Snapshot();
  return *copy;
}

}  // namespace

void Executor::Run(const Command& command) {
  std::visit([this](const auto& kind) { Do(kind); }, command);
}

void Executor::SetCamera(std::shared_ptr<RenderTexture> target) {
  // Null is stored as it is, and camera() then asks for the screen at each use, so a resized
  // screen is picked up. Clearing the scopes keeps an unclosed one out of the next camera's
  // messages.
  camera_ = std::move(target);
  scopes_.clear();
  Do(command::SetTarget{TargetId::Camera()});
}

void Executor::ReleaseTemporaries() {
  for (auto& [name, texture] : temporaries_) TargetPool::Return(std::move(texture), name);
  temporaries_.clear();
}

const std::shared_ptr<RenderTexture>& Executor::camera() const {
  return camera_ ? camera_ : Device::screen();
}

// Searches from the newest entry back, because a name may be taken more than once. If "Half" is
// taken twice, the first release finds the second texture and the earlier one becomes visible
// again.
Executor::Temporaries::const_iterator Executor::FindTemporary(PropertyId name) const {
  for (auto entry = temporaries_.end(); entry != temporaries_.begin();) {
    if ((--entry)->first == name) return entry;
  }
  return temporaries_.end();
}

std::shared_ptr<Texture> Executor::Resolve(const TargetId& id) const {
  if (id.isCamera()) return camera();
  if (id.texture()) return id.texture();
  const auto found = FindTemporary(id.temporary());
  if (found == temporaries_.end())
    throw Error("the temporary target \"{}\" is not taken", id.temporary().name());
  return found->second;
}

std::shared_ptr<RenderTexture> Executor::ResolveTarget(const TargetId& id) const {
  // The cast gives null for a texture of another kind, such as the black one that stands for null.
  auto target = std::dynamic_pointer_cast<RenderTexture>(Resolve(id));
  if (!target) throw Error("only a render texture can be drawn into");
  return target;
}

void Executor::Do(const command::TakeTemporary& take) {
  temporaries_.emplace_back(take.name, TargetPool::Take(take.descriptor, take.name));
}

void Executor::Do(const command::ReleaseTemporary& release) {
  const auto found = FindTemporary(release.name);
  if (found == temporaries_.end()) return;
  // Must come before the return to the pool, or later draws would go into a texture that the pool
  // may hand to someone else. It leaves the list alone, so `found` stays valid until the erase.
  if (found->second == target_) Do(command::SetTarget{TargetId::Camera()});
  TargetPool::Return(found->second, release.name);
  temporaries_.erase(found);
}

void Executor::Do(const command::SetTarget& set) {
  // A failed lookup throws before the assignment, so the old target stays.
  target_ = set.target.isCamera() ? nullptr : ResolveTarget(set.target);
}

void Executor::Do(const command::EndScope&) {
  if (!scopes_.empty()) scopes_.pop_back();
}

RenderTexture& Executor::BindCurrentTarget() {
  RenderTexture& target = target_ ? *target_ : *camera();
  target.BindAsTarget(true);
  // GL keeps the viewport of the last target, which may have had another size.
  glViewport(0, 0, target.width(), target.height());
  return target;
}

void Executor::Do(const command::Clear& clear) {
  BindCurrentTarget();
  if (clear.color) glClearColor(clear.color->r, clear.color->g, clear.color->b, clear.color->a);
  // glClear obeys the depth mask, and an earlier pass may have turned it off; the depth clear
  // would then do nothing.
  glDepthMask(GL_TRUE);
  glClear((clear.color ? GL_COLOR_BUFFER_BIT : 0) |
          (clear.depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Executor::Do(const command::Blit& blit) {
  const std::shared_ptr<Texture> source = Resolve(blit.source);
  const std::shared_ptr<RenderTexture> destination = ResolveTarget(blit.destination);
  const MaterialState& material = blit.material ? *blit.material : PlainCopy();
  // A texture cannot be sampled while it is drawn into, so a blit onto itself goes through a
  // pooled copy. Without a material it would change nothing and is skipped.
  if (source != destination) return Stretch(*source, *destination, material, blit.pass);
  if (!blit.material) return;

  TargetDescriptor descriptor = destination->descriptor();
  // The copy is only sampled for its colour, so it needs no depth buffer.
  descriptor.depthBits = 0;
  auto copy = TargetPool::Take(descriptor);
  Stretch(*source, *copy, PlainCopy(), kAllPasses);
  Stretch(*copy, *destination, material, blit.pass);
  TargetPool::Return(std::move(copy));
}

void Executor::Stretch(Texture& source, RenderTexture& destination, const MaterialState& material,
                       int pass) {
  destination.BindAsTarget(false);
  glViewport(0, 0, destination.width(), destination.height());
  const DrawInputs inputs{.material = material,
                          .mainTexture = &source,
                          .target = &destination,
                          .sceneDepth = camera()->depthId()};
  Draw(ClipSpaceQuad(), {}, inputs, pass);
}

void Executor::Do(const command::DrawMesh& draw) {
  const RenderTexture& target = BindCurrentTarget();
  const ShaderValue& viewProjection = ShaderGlobals::Get(kCameraViewProjection);
  // Without a view-projection global, objectToWorld alone leads to clip space. The scene depth is
  // 0 when the camera's own texture is the target, since its depth buffer is then in use for the
  // draw. Comparing the textures also catches a camera texture that was set by SetTarget.
  const DrawInputs inputs{
      .material = *draw.material,
      .objectToWorld = draw.objectToWorld,
      .objectToClip =
          (viewProjection.isSet() ? viewProjection.AsMatrix() : Mat4(1)) * draw.objectToWorld,
      .tint = draw.options.tint,
      .mainTexture = draw.options.texture.get(),
      .values = draw.options.values.get(),
      .target = &target,
      .sceneDepth = &target == camera().get() ? 0 : camera()->depthId()};
  Draw(*draw.mesh, draw.options.range, inputs, draw.options.pass);
}

}  // namespace engine
